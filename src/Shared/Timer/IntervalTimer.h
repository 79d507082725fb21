#pragma once

#include <functional>

#include "Engine/Core/Lifetime.h"

namespace Shared::Timer {

/// Endless calls at intervals of real time. Hold it as a member: it stops when it is destroyed.
class IntervalTimer {
 public:
  /// Replaces any earlier run. The first call comes after one interval. The calls never end by
  /// themselves, so `onComplete` is only there for a run that completes, and none does: stopping
  /// a run, or starting another, does not call it.
  IntervalTimer& Start(float interval, std::function<void()> onInterval,
                       std::function<void()> onComplete);
  void Pause() { _isPause = true; }
  void Unpause() { _isPause = false; }
  void Dispose();

  /// True from the first call on.
  bool IsPlaying() const { return _isPlaying; }
  bool IsPause() const { return _isPause; }

 private:
  Engine::Scope _disp;
  bool _isPlaying = false;
  bool _isPause = false;
};

}  // namespace Shared::Timer
