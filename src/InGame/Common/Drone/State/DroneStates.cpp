/*
 * Implements how the drone follows, hovers and attacks. Follow and Attack share a hover step that
 * flies to a random offset beside an anchor: the summoner for one, the target for the other.
 * Follow gives way to Idle on touching the player, while Attack turns, aims and fires for as long
 * as it is current. Subscriptions and timers made on entry live in a scope that is cleared on
 * exit.
 */
#include "InGame/Common/Drone/State/DroneStates.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/TriggerEvents.h"
#include "Engine/Render/Camera.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Drone/DroneVM.h"
#include "InGame/Weapon/WeaponVM.h"

namespace Ravelin::InGame {

namespace {

/// Degrees a second for each unit of look speed.
constexpr float kTurnRate = 100;
// In degrees: within this angle the drone counts as facing its target.
constexpr float kTrackedAngle = 1;

// Only the yaw is used, so a camera that looks down does not tilt the offset.
Quat CameraHeading() {
  const Ref<Camera> camera = Camera::Main();
  return camera ? Yaw(camera->GetTransform().EulerAngles().y) : Quat();
}

}  // namespace

REGISTER_COMPONENT(DroneStateNone);
REGISTER_COMPONENT(DroneStateIdle);
REGISTER_COMPONENT(DroneStateGoToTarget);
REGISTER_COMPONENT(DroneStateFollow);
REGISTER_COMPONENT(DroneStateAttack);

void DroneHoverState::Describe(Fields& fields) {
  fields("_distanceThreshold", _distanceThreshold);
  fields("_minOffset", _minOffset);
  fields("_maxOffset", _maxOffset);
  fields("_offsetUpdateInterval", _offsetUpdateInterval);
}

void DroneHoverState::OnEnter() {
  // The timer belongs to the current state; the last offset rolled is kept when the state is
  // entered again.
  Timer::Repeat(_whileCurrent, _offsetUpdateInterval, _offsetUpdateInterval,
                [this] { RollOffset(); });
}

void DroneHoverState::RollOffset() {
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    _positionOffset[axis] = Random::Game().Range(_minOffset[axis], _maxOffset[axis]);
  }
}

Vec3 DroneHoverState::FlyBeside(Vec3 anchor) const {
  const Vec3 goal = anchor + CameraHeading() * _positionOffset;
  // Flattened, so neither the anchor's height nor the offset's moves the drone up or down.
  const Vec3 way = Flat(goal - _drone->GetTransform().Position());
  // Stopping short of the goal also avoids normalizing a way of zero length.
  if (Length(way) <= _distanceThreshold) return {};
  _drone->Controller()->SimpleMove(Normalized(way) * _prop->MoveSpeed());
  return Normalized(way);
}

void DroneStateFollow::OnEnter() {
  OnTriggerEnter(_drone->Controller()->GetObject())
      .Subscribe(_whileCurrent, [this](const Ref<Collider>& other) {
        if (other->GetComponent<PlayerCharacterVM>())
          _prop->StateMachine.ChangeState(StateType::Idle);
      });
  // An override must call this, or the offset would not be rolled again.
  DroneHoverState::OnEnter();
}

void DroneStateFollow::OnUpdate() {
  if (!_prop->Summoner()) return;
  const Vec3 direction = FlyBeside(_prop->Summoner()->GetTransform().Position());
  // A zero direction gives no heading to turn to, so the drone keeps its rotation on arrival.
  if (direction == Vec3()) return;
  Transform& body = _drone->GetTransform();
  // With a look speed of 10 and a frame of 0.02 seconds, it covers 0.2 of the remaining turn.
  body.SetRotation(
      Slerp(body.Rotation(), LookRotation(direction), Time::Delta() * _prop->LookSpeed()));
}

void DroneStateAttack::OnUpdate() {
  const Ref<Attackable> target = _prop->Target().Value();
  // The target may be gone before the state has changed, so the weapon is stopped here too.
  if (!target) return SetFiring(false);
  const Vec3 position = target->GetTransform().Position();
  const bool isInRange =
      Distance(_drone->GetTransform().Position(), position) <= _prop->AttackRange();
  FlyBeside(position);
  Face(position);
  // Read after Face, which may have just set the flag, so firing can begin in the same frame. Out
  // of range, this also takes back the target that the flag gave the weapon.
  SetFiring(isInRange && _prop->IsTargetTracked().Value());
}

void DroneStateAttack::OnExit() {
  DroneHoverState::OnExit();
  // Nothing steps this state after it is left, so the weapon would otherwise go on firing.
  SetFiring(false);
}

void DroneStateAttack::Face(Vec3 target) const {
  Transform& body = _drone->GetTransform();
  const Quat desired = LookRotation(Flat(target - body.Position()));
  if (_prop->IsTargetTracked().Value()) {
    // Once tracked, the body follows without a turning limit until a new target resets the flag.
    body.SetRotation(desired);
  } else {
    // A look speed of 10 and a frame of 0.02 seconds allow 20 degrees.
    const float turn = _prop->LookSpeed() * kTurnRate * Time::Delta();
    body.SetRotation(RotateTowards(body.Rotation(), desired, turn));
    if (Angle(body.Rotation(), desired) < kTrackedAngle) _prop->SetIsTargetTracked(true);
  }
  // The body turns level only, so the weapon takes up the difference in height.
  _drone->Weapon()->GetTransform().LookAt(target);
}

void DroneStateAttack::SetFiring(bool isFiring) const {
  _prop->Weapon->SetTarget(isFiring ? _prop->Target().Value() : nullptr);
  _prop->Weapon->SetIsFiring(isFiring);
}

}  // namespace Ravelin::InGame
