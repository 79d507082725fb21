/*
 * Keeps a tween's time and turns it into calls of `Show`, callbacks and resumed tasks. `Seek`
 * waits out the delay, raises `Start`, prepares the tween once, shows the right moment of the
 * right loop, raises `Update` and finishes at the end. A callback can move or end the tween in
 * between, which changes `_epoch`, and a `Seek` that finds it changed gives up.
 */
#include "Engine/Tween/TweenState.h"

#include <limits>
#include <utility>

#include "Engine/Reactive/Timer.h"
#include "Engine/Tween/TweenRunner.h"

namespace Engine {

/// Ties a waiting task and a tween together.
class TweenState::Waiter final : public Binding {
 public:
  Waiter(TweenState& tween, Scope& wait, Resumer resume)
      : _tween(tween.weak_from_this()), _wait(wait), _resume(std::move(resume)) {}

  void Release(bool hasCompleted) {
    if (IsEnded()) return;
    // Cut first, so that if resuming ends this waiter, a tween that is kept does not end with it.
    _tween.reset();
    if (hasCompleted) return _resume();
    // Tweens are killed in the middle of other work, destruction above all: no place to go on from.
    Timer::After(_wait, 0, _resume, Clock::Real);
  }

 private:
  void OnEnd() override {
    if (const auto tween = _tween.lock()) tween->End();
  }

  std::weak_ptr<TweenState> _tween;
  Scope& _wait;
  Resumer _resume;
};

double TweenState::Length() const {
  // Without a duration, loops add nothing, not even endless ones. Otherwise a delay of 1 and 3
  // loops of 2 seconds give 7.
  if (settings.duration <= 0) return settings.delay;
  if (settings.loops == TweenSettings::kEndless) return std::numeric_limits<double>::infinity();
  return settings.delay + settings.duration * settings.loops;
}

void TweenState::Play() {
  if (IsEnded() || _isStep || _isComplete) return;
  _isPlaying = true;
  if (!std::exchange(_isListed, true)) TweenRunner::I().Enlist(shared_from_this());
}

void TweenState::Rewind() {
  if (IsEnded()) return;
  ++_epoch;
  _elapsed = 0;
  _isPlaying = false;
  _isComplete = false;
  // `_hasStarted` is cleared before `ShowStart`, because `Progress` reads it to choose the start
  // over the end for a tween without duration.
  if (std::exchange(_hasStarted, false)) ShowStart();
}

void TweenState::Kill() {
  if (!IsEnded()) End();
}

void TweenState::Seek(double time) {
  if (IsEnded() || _isComplete) return;
  const unsigned epoch = ++_epoch;
  _elapsed = time;
  if (time + Time::kTolerance < settings.delay) return;
  if (!std::exchange(_hasStarted, true)) {
    if (!Raise(TweenEvent::Start)) return;
    Prepare();
  }

  const bool isOver = time + Time::kTolerance >= Length();
  const double played = std::max(time - settings.delay, 0.0);
  // With delay 1, duration 2 and 3 loops, time 6 shows loop 2 at 1 second, and time 7 shows loop 2
  // at its full 2 seconds. A duration of 0 is over by now, so it does not get to the division.
  const int loopsDone =
      isOver ? std::max(settings.loops, 1) : static_cast<int>(played / settings.duration);
  if (isOver) {
    Show(loopsDone - 1, settings.duration);
  } else {
    // An endless step makes a sequence's duration infinite, and 0 times infinity is not a number,
    // so loop 0 skips the product.
    Show(loopsDone, loopsDone == 0 ? played : played - loopsDone * settings.duration);
  }
  if (epoch != _epoch || !Raise(TweenEvent::Update)) return;
  if (isOver) Finish();
}

void TweenState::BecomeStep() {
  _isStep = true;
  _isPlaying = false;
  // Otherwise `Finish` would end the step the first time through, leaving nothing for the
  // sequence's next loop.
  settings.kept = true;
  // The sequence lays out its steps now, so it must know how long each one takes.
  if (settings.speedBased && !IsEnded()) Prepare();
}

void TweenState::Listen(TweenEvent event, std::function<void()> function) {
  if (!IsEnded() && function) _reactions.push_back({event, std::move(function)});
}

void TweenState::Await(Scope& wait, Resumer resume) {
  if (IsEnded() || _isComplete) return resume();
  _waiters.push_back(std::make_shared<Waiter>(*this, wait, std::move(resume)));
  wait.Adopt(_waiters.back());
}

void TweenState::OnEnd() {
  ++_epoch;
  _isPlaying = false;
  // During a callback `Raise` is still walking this list, and clears it itself once the outermost
  // call is done.
  if (_callDepth == 0) std::exchange(_reactions, {});
  for (const auto& waiter : std::exchange(_waiters, {})) {
    waiter->Release(false);
  }
}

float TweenState::Progress(int loop, double time) const {
  float share = settings.duration > 0 ? static_cast<float>(time / settings.duration)
                                      : (_hasStarted ? 1.f : 0.f);
  // Flipped before easing, so the way back retraces the way out: a share of 0.25 in loop 1 is
  // eased as 0.75.
  if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) share = 1 - share;
  const float progress = Evaluate(settings.ease, share);
  return settings.loopType == LoopType::Incremental ? progress + static_cast<float>(loop)
                                                    : progress;
}

void TweenState::Prepare() {
  if (std::exchange(_isPrepared, true)) return;
  const float distance = ReadStart();
  if (settings.speedBased) {
    settings.duration = Ratio(distance, static_cast<float>(settings.duration));
  }
}

void TweenState::Finish() {
  _isComplete = true;
  _isPlaying = false;
  // Taken out first, as `End` releases the waiters it still finds as if the tween had been killed.
  const auto waiters = std::exchange(_waiters, {});
  Raise(TweenEvent::Complete);
  if (_isComplete && !settings.kept) End();  // The callback may have restarted it.
  for (const auto& waiter : waiters) {
    waiter->Release(true);
  }
}

bool TweenState::Raise(TweenEvent event) {
  const unsigned epoch = _epoch;
  ++_callDepth;
  for (const Reaction& reaction : _reactions) {
    if (reaction.event == event && epoch == _epoch) reaction.function();
  }
  --_callDepth;
  if (IsEnded() && _callDepth == 0) std::exchange(_reactions, {});
  return epoch == _epoch;
}

}  // namespace Engine
