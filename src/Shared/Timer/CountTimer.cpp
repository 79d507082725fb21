/*
 * Cancels the earlier wait, then schedules one call and keeps its subscription, through which Stop
 * and IsPlaying work.
 */
#include "Shared/Timer/CountTimer.h"

#include <utility>

#include "Engine/Reactive/Timer.h"

namespace Shared::Timer {

Engine::Subscription CountTimer::Start(double sec, std::function<void()> callback) {
  Stop();
  _disp = Engine::Timer::After(_scope, sec, std::move(callback), Engine::Clock::Real);
  return _disp;
}

}  // namespace Shared::Timer
