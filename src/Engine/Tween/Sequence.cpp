/*
 * Builds a sequence by turning each addition into a step and passing it to the shared
 * `SequenceState`. Waits and calls are plain tween states too, one with just a duration set and
 * the other with a listener for its completion. Each method returns a handle to the same sequence,
 * so calls can be chained.
 */
#include "Engine/Tween/Sequence.h"

#include "Engine/Tween/SequenceState.h"

namespace Engine {
namespace {

std::shared_ptr<TweenState> CallStep(std::function<void()> call) {
  auto step = std::make_shared<TweenState>();
  step->Listen(TweenEvent::Complete, std::move(call));
  return step;
}

}  // namespace

Sequence::Sequence(Owner target) : Tween(target, std::make_shared<SequenceState>()) {}

template <class Place>
Sequence Sequence::Add(const std::shared_ptr<TweenState>& step, Place place) const {
  // A tween without a state adds nothing, and the chain goes on.
  if (!step) return *this;
  if (const auto state = StateOf(*this)) {
    // The cast relies on the constructor, which creates the state as a `SequenceState`.
    // `std::invoke` accepts both the member pointers and the lambda passed as `place`.
    std::invoke(place, static_cast<SequenceState&>(*state), step);
  } else {
    step->End();
  }
  return *this;
}

Sequence Sequence::Append(const Tween& tween) const {
  return Add(StateOf(tween), &SequenceState::Append);
}

Sequence Sequence::Insert(float time, const Tween& tween) const {
  return Add(StateOf(tween), [time](SequenceState& state, auto step) { state.Insert(time, step); });
}

Sequence Sequence::AppendInterval(float seconds) const {
  const auto step = std::make_shared<TweenState>();
  // A negative wait counts as 0.
  step->settings.duration = std::max(seconds, 0.f);
  return Add(step, &SequenceState::Append);
}

Sequence Sequence::AppendCallback(std::function<void()> call) const {
  return Add(CallStep(std::move(call)), &SequenceState::Append);
}

}  // namespace Engine
