/*
 * Runs a countdown on a repeating real-time tick that reports the remaining time and, once that
 * has reached 0, clears itself and calls back.
 */
#include "Shared/Timer/CountDownTimer.h"

#include <algorithm>
#include <utility>

#include "Engine/Reactive/Timer.h"

namespace Shared::Timer {

CountDownTimer& CountDownTimer::Start(float time, float interval, OnProgress onProgress,
                                      OnComplete onComplete) {
  Dispose();
  _isPlaying = true;
  _remainTime = time;

  auto tick = [=, this, count = 0]() mutable {
    // A paused tick does not raise `count`, so the countdown resumes where it stopped.
    if (_isPause) return;
    if (_remainTime > 0) {
      // Counted from the full time, so rounding errors do not add up. A time of 2.5 at interval 1
      // reports 2.5, 1.5, 0.5 and 0.
      _remainTime = std::max(time - interval * static_cast<float>(count++), 0.f);
      if (onProgress) onProgress(_remainTime);
    } else {
      // Comes before the callback, as it would otherwise end a run that `onComplete` starts.
      Dispose();
      if (onComplete) onComplete();
    }
  };
  Engine::Timer::Repeat(_disp, 0, interval, std::move(tick), Engine::Clock::Real);
  return *this;
}

CountDownTimer& CountDownTimer::Start(float time, OnProgress onProgress, OnComplete onComplete) {
  return Start(time, 1, std::move(onProgress), std::move(onComplete));
}

void CountDownTimer::Dispose() {
  _isPlaying = false;
  _isPause = false;
  _remainTime = 0;
  _disp.Clear();
}

}  // namespace Shared::Timer
