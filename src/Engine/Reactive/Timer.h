#pragma once

#include <functional>

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Time.h"

/// Calls at later moments. A timer never fires inside the call that starts it, and goes on while
/// its owner is inactive. Timers that are due together fire in the order of their times.
namespace Engine::Timer {

Subscription After(Owner owner, double seconds, std::function<void()> function,
                   Clock clock = Clock::Game);

/// First after `first` seconds, then every `period`, without drift: a period below a frame fires
/// several times in one. A period of zero fires once in each frame.
Subscription Repeat(Owner owner, double first, double period, std::function<void()> function,
                    Clock clock = Clock::Game);

inline Subscription Every(Owner owner, double period, std::function<void()> function,
                          Clock clock = Clock::Game) {
  return Repeat(owner, period, period, std::move(function), clock);
}

/// In the next frame, whatever the time scale.
Subscription NextFrame(Owner owner, std::function<void()> function);

/// In the first later frame in which the condition holds.
Subscription When(Owner owner, std::function<bool()> condition, std::function<void()> function);

}  // namespace Engine::Timer
