/*
 * Swings, rattles and settles the two wings of a gate with tweens. The rotations recorded at Init
 * are the shut pose that the other steps return to, so Init must come before any opening, closing
 * or damage. Running tweens are stopped before new ones start, so that two never drive one wing.
 */
#include "InGame/Common/Gate/FenceGate.h"

#include "Engine/Tween/Tween.h"

namespace Ravelin::InGame {

namespace {

/// After a swing, before the gate counts as open or shut.
constexpr float kSettleTime = 1;
constexpr float kRattleTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(FenceGate);

void FenceGate::Describe(Fields& fields) {
  GateBase::Describe(fields);
  fields.Required("_leftGate", _leftGate);
  fields.Required("_rightGate", _rightGate);
  fields("_openDuration", _openDuration);
  fields("_openAngle", _openAngle);
  fields("_closeDuration", _closeDuration);
  fields("_damageShakeAngle", _damageShakeAngle);
}

void FenceGate::Init() {
  GateBase::Init();
  _leftClosed = _leftGate->LocalRotation();
  _rightClosed = _rightGate->LocalRotation();
}

Task FenceGate::Open(bool isInstant) {
  // Marking the gate open first keeps a hit from snapping the wings shut in mid-swing.
  co_await GateBase::Open(isInstant);
  // Opening starts from the shut pose, even if a rattle had left the wings askew.
  ShutWings();
  Tween::LocalRotate(_leftGate, {0, -_openAngle, 0}, _openDuration).SetEase(Ease::OutBack);
  Tween::LocalRotate(_rightGate, {0, _openAngle, 0}, _openDuration).SetEase(Ease::OutBack);
  // With the default duration this waits 0.25 + 1 = 1.25 seconds.
  co_await Delay(_openDuration + kSettleTime);
}

Task FenceGate::Close(bool isInstant) {
  co_await GateBase::Close(isInstant);
  // Unlike opening, this leaves the wings where they are, so they swing shut from there.
  StopWings();
  Tween::LocalRotate(_leftGate, ToEuler(_leftClosed), _closeDuration).SetEase(Ease::OutBounce);
  Tween::LocalRotate(_rightGate, ToEuler(_rightClosed), _closeDuration).SetEase(Ease::OutBounce);
  co_await Delay(_closeDuration + kSettleTime);
}

void FenceGate::OnDamageTaken() {
  // A hit during a rattle starts again from the shut pose, so repeated hits cannot add up to a
  // lasting tilt.
  ShutWings();
  Tween::PunchRotation(_leftGate, {0, -_damageShakeAngle, 0}, kRattleTime);
  Tween::PunchRotation(_rightGate, {0, _damageShakeAngle, 0}, kRattleTime);
}

void FenceGate::StopWings() const {
  Tween::Kill(_leftGate);
  Tween::Kill(_rightGate);
}

void FenceGate::ShutWings() const {
  StopWings();
  _leftGate->SetLocalRotation(_leftClosed);
  _rightGate->SetLocalRotation(_rightClosed);
}

}  // namespace Ravelin::InGame
