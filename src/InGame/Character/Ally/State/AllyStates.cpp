/*
 * The behaviours that an ally switches between. Those that stroll step the body towards the
 * model's target position and leave the next state to OnArrived, while walking on the road is
 * handed to the spline follower. GoToRoad leads on to WalkOnRoad; WalkToPoint and the road's end
 * lead to Idle.
 */
#include "InGame/Character/Ally/State/AllyStates.h"

#include "Engine/Spline/Spline.h"
#include "Engine/Spline/SplineFollower.h"
#include "InGame/Character/Ally/AllyVM.h"
#include "InGame/Common/Road/Road.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(AllyStateNone);
REGISTER_COMPONENT(AllyStateIdle);
REGISTER_COMPONENT(AllyStateGoToRoad);
REGISTER_COMPONENT(AllyStateWalkToPoint);
REGISTER_COMPONENT(AllyStateWalkOnRoad);

void AllyStateNone::OnEnter() { _ally->GetAttackable()->SetHasForceField(true); }
void AllyStateNone::OnExit() { _ally->GetAttackable()->SetHasForceField(false); }

void AllyStrollState::OnUpdate() {
  if (!_prop->CanMove().Value()) return;
  CharacterController& walker = *_ally->GetCharacterController();
  if (_stroll.Step(walker, _prop->TargetWalkPosition(), _prop->WalkSpeed().Value())) OnArrived();
}

void AllyStateGoToRoad::OnEnter() {
  const Ref<Road> road = _prop->GetRoad().Value();
  if (!road) return;
  const SplineSample nearest = road->SplineComputer()->Project(_ally->GetTransform().Position());
  // The nearest point is shifted by the ally's own offset, so that it joins the road in its lane
  // and not on the middle line.
  _prop->SetTargetWalkPosition(nearest.InLane(_prop->WalkOffset()));
}

void AllyStateGoToRoad::OnArrived() { _ally->SetState(AllyStateType::WalkOnRoad); }

void AllyStateWalkToPoint::OnEnter() {
  // Drawn around the default and not the current speed, so repeated walks do not drift: a default
  // of 3 gives a pace between 2 and 4.
  _prop->SetWalkSpeed(_prop->DefaultWalkSpeed() + Random::Game().Range(-1.f, 1.f));
}

void AllyStateWalkToPoint::OnArrived() {
  _ally->SetState(AllyStateType::Idle);
  OnReached.Emit();
}

void AllyStateWalkOnRoad::OnEnter() {
  const Ref<SplineFollower> follower = _ally->GetSplineFollower();
  const auto vanish = [this] {
    // Leaving the state first lets OnExit drop the subscriptions and stop the follower before the
    // object goes.
    _ally->SetState(AllyStateType::Idle);
    Destroy(_ally->GetObject());
  };
  follower->OnEndReached().Subscribe(_whileWalking, vanish);
  _prop->CanMove().Subscribe(_whileWalking,
                             [follower](bool canMove) { follower->SetFollowing(canMove); });
}

void AllyStateWalkOnRoad::OnExit() {
  // Cleared before the follower is stopped, so that a later change of CanMove cannot start it
  // again in another state.
  _whileWalking.Clear();
  _ally->GetSplineFollower()->SetFollowing(false);
}

}  // namespace Ravelin::InGame
