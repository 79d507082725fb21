/*
 * Plays animator states and resumes a coroutine or calls back when they end. Both forms of
 * PlayRoutine meet in PlayOnLayer, which starts the state, lets a frame pass and then waits; Play
 * runs the same routines without handing back the task. At waking, the state that is already
 * playing is awaited in the same way.
 */
#include "Shared/UI/Popup/BaseAnimator.h"

#include "Engine/Animation/Animator.h"

namespace QM::Shared {

Wait WaitForAnimation(Ref<Animator> animator, int layerNo) {
  // The hash is taken at the call, so `animator` must not be null then. If it is destroyed later,
  // the wait ends.
  return While([animator, layerNo, hash = animator->CurrentState(layerNo).hash] {
    if (!animator) return false;
    const Animator::StateInfo state = animator->CurrentState(layerNo);
    return state.hash == hash && state.normalizedTime < 1;
  });
}

void BaseAnimator::OnWake() {
  _animator = GetComponent<Animator>();
  if (_animator) StartRoutine(AwaitFirstAnimation());
}

Task BaseAnimator::AwaitFirstAnimation() {
  co_await NextFrame();
  co_await WaitForAnimation(_animator, 0);
  AfterEvent();
}

Task BaseAnimator::PlayRoutine(std::string stateName, Callback<> callback) {
  return PlayOnLayer(std::move(stateName), 0, std::move(callback));
}

Task BaseAnimator::PlayRoutine(std::string stateName, std::string layerName, Callback<> callback) {
  // An unknown layer or a missing animator fails the checks in PlayOnLayer, so the callback runs
  // without a wait.
  const int layer = _animator ? _animator->LayerIndex(layerName) : -1;
  return PlayOnLayer(std::move(stateName), layer, std::move(callback));
}

Task BaseAnimator::PlayOnLayer(std::string stateName, int layer, Callback<> callback) {
  // Without a controller, or on a layer that it lacks, nothing plays: waiting would never end.
  if (_animator && _animator->Controller() && layer >= 0 &&
      layer < std::ssize(_animator->Controller()->layers)) {
    _animator->Play(stateName, layer);
    // Gives the animator a frame to enter the new state. WaitForAnimation could otherwise remember
    // the old one and end as soon as it is left.
    co_await NextFrame();
    co_await WaitForAnimation(_animator, layer);
  }
  callback();
}

void BaseAnimator::Play(std::string stateName, Callback<> callback) {
  StartRoutine(PlayRoutine(std::move(stateName), std::move(callback)));
}

void BaseAnimator::Play(std::string stateName, std::string layerName, Callback<> callback) {
  StartRoutine(PlayRoutine(std::move(stateName), std::move(layerName), std::move(callback)));
}

void BaseAnimator::SkipAnimation(const std::string& stateName) const {
  // Starts the state at normalized time 1, its end, on the first layer.
  if (_animator) _animator->Play(stateName, 0, 1);
}

int BaseAnimator::GetCurrentNameHash() const {
  return _animator ? _animator->CurrentState().hash : 0;
}

}  // namespace QM::Shared
