#pragma once

#include <cstddef>
#include <vector>

namespace Platform {

/// How a sandbox deals with a request. `Silent` never answers.
enum class Outcome { Succeed, Fail, Silent };

/// The outcomes of one kind of request, in turn. The last one repeats.
class OutcomeScript {
 public:
  OutcomeScript() = default;
  explicit OutcomeScript(std::vector<Outcome> outcomes) : _outcomes(std::move(outcomes)) {}

  Outcome Next() {
    if (_outcomes.empty()) return Outcome::Succeed;
    return _next + 1 < _outcomes.size() ? _outcomes[_next++] : _outcomes.back();
  }

 private:
  std::vector<Outcome> _outcomes;
  std::size_t _next = 0;
};

}  // namespace Platform
