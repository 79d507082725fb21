#pragma once

#include <functional>

#include "Engine/Core/Lifetime.h"

namespace Shared::Timer {

/// Counts down in whole ticks of real time. Hold it as a member: it stops when it is destroyed.
///
/// The first tick, in the next frame, reports the full time; the last reports 0, and `onComplete`
/// follows one interval later. Either callback may be empty.
class CountDownTimer {
 public:
  using OnProgress = std::function<void(float remaining)>;
  using OnComplete = std::function<void()>;

  /// Replaces any earlier run.
  CountDownTimer& Start(float time, float interval, OnProgress onProgress, OnComplete onComplete);
  /// Ticks once a second.
  CountDownTimer& Start(float time, OnProgress onProgress, OnComplete onComplete);
  void Pause() { _isPause = true; }
  void Unpause() { _isPause = false; }
  void Dispose();

  bool IsPlaying() const { return _isPlaying; }
  bool IsPause() const { return _isPause; }
  float RemainTime() const { return _remainTime; }

 private:
  Engine::Scope _disp;
  bool _isPlaying = false;
  bool _isPause = false;
  float _remainTime = 0;
};

}  // namespace Shared::Timer
