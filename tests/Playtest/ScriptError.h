#pragma once

#include <stdexcept>

namespace Playtest {

/// A command that is malformed, or that did not get what it asked for.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Playtest
