/*
 * Builds tweens and steers them through handles that hold only a weak pointer. `ToPacked` wraps a
 * getter and a setter in a state and passes it to `Start`, which sets the duration, hands the
 * state to its target and plays it. The chained settings and controls go through `With`, which
 * locks the state for the call, skips one that has ended and returns a handle for the next link.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Tween/TweenRunner.h"
#include "Engine/Tween/ValueTween.h"

namespace Engine {

// The runner's list is what lets `Kill(Owner)` find the tween later.
Tween::Tween(Owner target, const std::shared_ptr<TweenState>& state) : _state(state) {
  TweenRunner::I().SetTarget(state, target.GetIdentity());
  target.Adopt(state);
}

std::shared_ptr<TweenState> Tween::StateOf(const Tween& tween) {
  auto state = tween._state.lock();
  return state && !state->IsEnded() ? state : nullptr;
}

template <class Action>
Tween Tween::With(Action action) const {
  const Tween self = *this;  // A callback may overwrite or destroy the handle that was called.
  if (const auto state = StateOf(self)) std::invoke(action, *state);
  return self;
}

Tween Tween::Start(Owner target, const std::shared_ptr<TweenState>& state, float duration) {
  // A negative duration counts as 0. Settings chained after `Start` still apply, because the first
  // update comes later, from the runner.
  state->settings.duration = std::max(duration, 0.f);
  return Tween(target, state).Play();
}

Tween Tween::ToPacked(Owner target, std::function<Vec4()> get, std::function<void(const Vec4&)> set,
                      const Vec4& end, int axisCount, float duration) {
  return Start(target, std::make_shared<ValueTween>(std::move(get), std::move(set), end, axisCount),
               duration);
}

void Tween::Kill(Owner target) {
  // `TweensOf` returns its own vector of strong pointers, so tweens that end or begin on the way
  // do not disturb the loop.
  for (const auto& state : TweenRunner::I().TweensOf(target.GetIdentity())) {
    state->Kill();
  }
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](TweenState& state) { state.settings.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](TweenState& state) { state.settings.delay = std::max(seconds, 0.f); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return With([&](TweenState& state) {
    // A negative count means endless, so -5 gives `kEndless`, while 0 becomes 1 and 3 stays 3.
    state.settings.loops = loops < 0 ? kEndless : std::max(loops, 1);
    state.settings.loopType = type;
  });
}

Tween Tween::SetClock(Clock clock) const {
  return With([&](TweenState& state) { state.settings.clock = clock; });
}

Tween Tween::SetRelative() const {
  return With([](TweenState& state) { state.settings.relative = true; });
}

Tween Tween::SetSpeedBased() const {
  return With([](TweenState& state) { state.settings.speedBased = true; });
}

Tween Tween::KeepAlive() const {
  return With([](TweenState& state) { state.settings.kept = true; });
}

Tween Tween::BindTo(Owner owner) const {
  return With([&](TweenState& state) { owner.Adopt(state.shared_from_this()); });
}

Tween Tween::StartFrom(const Vec4& start) const {
  return With([&](TweenState& state) { state.StartFrom(start); });
}

Tween Tween::On(TweenEvent event, std::function<void()> call) const {
  return With([&](TweenState& state) { state.Listen(event, std::move(call)); });
}

Tween Tween::OnStart(std::function<void()> call) const {
  return On(TweenEvent::Start, std::move(call));
}

Tween Tween::OnUpdate(std::function<void()> call) const {
  return On(TweenEvent::Update, std::move(call));
}

Tween Tween::OnComplete(std::function<void()> call) const {
  return On(TweenEvent::Complete, std::move(call));
}

bool Tween::IsActive() const { return StateOf(*this) != nullptr; }

Tween Tween::Play() const { return With(&TweenState::Play); }

Tween Tween::Pause() const { return With(&TweenState::Pause); }

Tween Tween::Rewind() const { return With(&TweenState::Rewind); }

// The order matters: `Play` ignores a completed tween until `Rewind` has cleared that state.
Tween Tween::Restart() const { return Rewind().Play(); }

void Tween::Kill() const { With(&TweenState::Kill); }

Wait Tween::operator co_await() const {
  return Wait([tween = *this](Scope& wait, Resumer resume) {
    const auto state = StateOf(tween);
    // An empty handle or an ended tween does not hold the task up.
    if (!state) return resume();
    state->Await(wait, std::move(resume));
  });
}

}  // namespace Engine
