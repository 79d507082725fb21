/*
 * Runs a warp as one coroutine: shield up, wait, glide to the exit, shield down, wait, and back to
 * seeking the road.
 */
#include "InGame/Character/Enemy/State/EnemyStateWarp.h"

#include "Engine/Spline/SplineFollower.h"
#include "Engine/Tween/Tween.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Skin/EnemySkinView.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemyStateWarp);

void EnemyStateWarp::Describe(Fields& fields) {
  fields("_warpSpeed", _warpSpeed);
  fields("_warpInDuration", _warpInDuration);
  fields("_warpOutDuration", _warpOutDuration);
}

void EnemyStateWarp::OnEnter() {
  _enemy->GetSplineFollower()->SetFollowing(false);
  _sequence.Run(Warp());
}

void EnemyStateWarp::OnExit() {
  _sequence.Clear();
  // Leaving early cuts the sequence at whichever wait it has reached, so the shield is lowered
  // here. After a full run this does nothing.
  SetWarping(false);
}

Task EnemyStateWarp::Warp() {
  SetWarping(true);
  co_await Delay(_warpInDuration);
  // Speed, not time, is fixed: 6 units at a speed of 3 take 2 seconds.
  co_await Tween::Move(_enemy->GetTransform(), _warpPoint, _warpSpeed)
      .SetSpeedBased()
      .SetEase(Ease::Linear);
  SetWarping(false);
  co_await Delay(_warpOutDuration);
  _enemy->SetState(EnemyStateType::GoToRoad);
}

void EnemyStateWarp::SetWarping(bool isWarping) {
  if (std::exchange(_isWarping, isWarping) == isWarping) return;
  _enemy->GetAttackable()->SetHasForceField(isWarping);
  if (const auto skin = _enemy->Skin()) isWarping ? skin->OnWarpBegin() : skin->OnWarpEnd();
}

}  // namespace Ravelin::InGame
