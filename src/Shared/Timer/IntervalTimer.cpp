/*
 * Repeats a callback on the real clock until it is disposed of or started anew, either of which
 * also lifts a pause.
 */
#include "Shared/Timer/IntervalTimer.h"

#include <utility>

#include "Engine/Reactive/Timer.h"

namespace Shared::Timer {

IntervalTimer& IntervalTimer::Start(float interval, std::function<void()> onInterval,
                                    std::function<void()> /*onComplete*/) {
  Dispose();
  auto tick = [this, onInterval = std::move(onInterval)] {
    // Calls that fall in a pause are dropped, not made up for later.
    if (_isPause) return;
    _isPlaying = true;
    onInterval();
  };
  Engine::Timer::Every(_disp, interval, std::move(tick), Engine::Clock::Real);
  return *this;
}

void IntervalTimer::Dispose() {
  _isPlaying = false;
  _isPause = false;
  _disp.Clear();
}

}  // namespace Shared::Timer
