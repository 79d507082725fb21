#pragma once

#include <functional>

#include "Engine/Core/Lifetime.h"

namespace Shared::Timer {

/// One call after a while of real time. Hold it as a member: it stops when it is destroyed.
class CountTimer {
 public:
  /// Replaces any earlier wait.
  Engine::Subscription Start(double sec, std::function<void()> callback);
  void Stop() { _disp.Dispose(); }
  bool IsPlaying() const { return _disp.IsActive(); }

 private:
  Engine::Scope _scope;
  Engine::Subscription _disp;
};

}  // namespace Shared::Timer
