/*
 * Lets a spline follower carry the enemy along the road, with variants that also shoot or warp.
 * The base state ties the follower to whether the enemy may move, and keeps its subscriptions in
 * one scope that the variants share, so leaving the state ends them together. The shooting variant
 * checks the range to the camp each frame and takes the body's rotation over from the follower
 * while it aims.
 */
#include "InGame/Character/Enemy/State/EnemyStateWalkOnRoad.h"

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/TriggerEvents.h"
#include "Engine/Spline/SplineFollower.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Enemy/State/EnemyStateWarp.h"
#include "InGame/Character/Skin/EnemySkinView.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Road/WarpPoint.h"
#include "InGame/Weapon/WeaponVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemyStateWalkOnRoad);
REGISTER_COMPONENT(EnemyStateWalkOnRoadAndAttack);
REGISTER_COMPONENT(EnemyStateWalkOnRoadAndWarp);

void EnemyStateWalkOnRoad::OnEnter() {
  const Ref<SplineFollower> follower = _enemy->GetSplineFollower();
  follower->OnEndReached().Subscribe(_whileWalking, [this] {
    _enemy->SetState(EnemyStateType::Idle);
    _enemy->Remove();
  });
  _prop->CanMove().Subscribe(_whileWalking,
                             [follower](bool canMove) { follower->SetFollowing(canMove); });
}

void EnemyStateWalkOnRoad::OnExit() {
  // The scope goes first, so that a later change of CanMove cannot set the follower going again in
  // another state.
  _whileWalking.Clear();
  _enemy->GetSplineFollower()->SetFollowing(false);
}

void EnemyStateWalkOnRoadAndAttack::Describe(Fields& fields) {
  fields("_shouldLookAtTargetAlways", _shouldLookAtTargetAlways);
  fields("_fireAnimationDuration", _fireAnimationDuration);
}

void EnemyStateWalkOnRoadAndAttack::OnEnter() {
  EnemyStateWalkOnRoad::OnEnter();
  const Ref<BaseCampVM> camp = BaseCampVM::I();
  // Without a camp or a weapon, _camp stays empty and OnUpdate skips the aiming.
  if (!camp || !_enemy->GetWeapon()) return;

  _camp = camp->GetAttackable();
  _prop->Weapon->SetTarget(_camp);
  AimAtCamp();
  SetLookAtTarget(_shouldLookAtTargetAlways);
  _prop->SetChaseTarget(camp->GetTransform());
  if (!_shouldLookAtTargetAlways) TurnForEachShot();
}

// Distance is measured on the flat and the limit is inclusive: with a range of 10, a camp 6 across
// and 8 along is exactly 10 away and is fired at.
void EnemyStateWalkOnRoadAndAttack::AimAtCamp() const {
  // A shot homes in on the camp from any distance, so the range has to be kept here: without it
  // a shooter would hit the camp from the far end of the road.
  const bool isInRange =
      _camp && !_camp->IsDied().Value() &&
      Length(Flat(_camp->GetTransform().Position() - _enemy->GetTransform().Position())) <=
          _prop->Weapon->ProjectileDistance().Value();
  _prop->Weapon->SetIsFiring(isInRange);
}

void EnemyStateWalkOnRoadAndAttack::TurnForEachShot() {
  // The body turns to the camp just before a shot and goes back to the road's direction
  // _fireAnimationDuration after it.
  WeaponVM& weapon = *_enemy->GetWeapon();
  weapon.IsAboutToFire.Subscribe(_whileWalking, [this] {
    SetLookAtTarget(true);
    if (_enemy->Skin()) _enemy->Skin()->PlayFireAnimation();
  });
  weapon.OnFire.Delay(_fireAnimationDuration).Subscribe(_whileWalking, [this] {
    SetLookAtTarget(false);
  });
}

void EnemyStateWalkOnRoadAndAttack::SetLookAtTarget(bool isLooking) {
  _lookAtTarget = isLooking;
  // Just one of the two may turn the body: if the follower kept turning it, it would work against
  // the LookAt in OnUpdate.
  _enemy->GetSplineFollower()->SetTurnsObject(!isLooking);
}

void EnemyStateWalkOnRoadAndAttack::OnUpdate() {
  if (_camp) AimAtCamp();
  const Ref<Transform> target = _prop->ChaseTarget().Value();
  if (!_lookAtTarget || !target) return;
  Transform& body = _enemy->GetTransform();
  // The point lies at the body's own height, so the enemy turns without tilting up or down.
  const Vec3 point = body.Position() + Flat(target->Position() - body.Position());
  body.LookAt(point);
  if (_enemy->Skin()) _enemy->Skin()->SetLookAtPosition(point);
}

void EnemyStateWalkOnRoadAndAttack::OnExit() {
  EnemyStateWalkOnRoad::OnExit();
  _camp = nullptr;
  _prop->Weapon->StopFiring();
  _enemy->GetSplineFollower()->SetTurnsObject(true);
}

void EnemyStateWalkOnRoadAndWarp::OnEnter() {
  EnemyStateWalkOnRoad::OnEnter();
  OnTriggerEnter(_enemy->GetObject()).Subscribe(_whileWalking, [this](const Ref<Collider>& other) {
    const auto point = other->GetComponent<WarpPoint>();
    const auto warp = point ? _prop->StateMachine.GetState<EnemyStateWarp>() : nullptr;
    if (!warp) return;
    // The exit has to be set before the state changes, because entering the warp starts the
    // sequence that travels to it.
    warp->SetWarpPoint(point->ExitPoint());
    _enemy->SetState(EnemyStateType::Warp);
  });
}

}  // namespace Ravelin::InGame
