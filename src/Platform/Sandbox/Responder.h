#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "Engine/Core/Lifetime.h"
#include "Platform/Sandbox/SandboxSettings.h"

namespace Platform {

/// Answers as a vendor's service does: on a later frame, on real time, and in the order of asking.
class Responder {
 public:
  explicit Responder(const SandboxSettings& settings) : _settings(settings) {}

  void Later(std::function<void()> action);
  /// Tells `answer` later whether the script's next outcome is a success, unless it is silence.
  void Answer(OutcomeScript& script, std::function<void(bool)> answer);

 private:
  struct Pending {
    double due = 0;
    std::int64_t askedInFrame = 0;
    std::function<void()> action;
  };

  void RunDueActions();

  const SandboxSettings& _settings;
  std::deque<Pending> _pending;
  Engine::Scope _scope;
};

}  // namespace Platform
