/*
 * Queues actions and runs them from the front once their time and frame have come. The per-frame
 * callback is registered only while something waits: the first entry adds it, and taking out the
 * last clears the scope.
 */
#include "Platform/Sandbox/Responder.h"

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"

namespace Platform {

using Engine::Clock;
using Engine::Time;

void Responder::Later(std::function<void()> action) {
  if (_pending.empty()) {
    Engine::FrameLoop::I().Every(Engine::Phase::Platform, _scope, [this] { RunDueActions(); });
  }
  _pending.push_back({.due = Time::Now(Clock::Real) + _settings.latencySeconds,
                      .askedInFrame = Time::FrameCount(),
                      .action = std::move(action)});
}

void Responder::Answer(OutcomeScript& script, std::function<void(bool)> answer) {
  // Taken at the time of asking, so a silent outcome uses up its turn in the script although
  // nothing is queued.
  const Outcome outcome = script.Next();
  if (outcome == Outcome::Silent) return;
  Later([outcome, answer = std::move(answer)] { answer(outcome == Outcome::Succeed); });
}

void Responder::RunDueActions() {
  const auto isDue = [](const Pending& pending) {
    // This holds even with no latency: an action asked for in frame 10 runs in frame 11 at the
    // earliest.
    return pending.askedInFrame < Time::FrameCount() &&
           pending.due <= Time::Now(Clock::Real) + Time::kTolerance;
  };
  while (!_pending.empty() && isDue(_pending.front())) {
    const std::function<void()> action = std::move(_pending.front().action);
    // Removed before it runs, because the action may call Later, which registers the callback
    // again only if it finds the queue empty.
    _pending.pop_front();
    if (_pending.empty()) _scope.Clear();
    action();
  }
}

}  // namespace Platform
