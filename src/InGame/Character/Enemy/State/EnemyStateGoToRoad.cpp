/*
 * Picks the walk target once, on entry, by projecting the enemy onto the road's spline, then
 * strolls there and hands over to the road walk on arrival.
 */
#include "InGame/Character/Enemy/State/EnemyStateGoToRoad.h"

#include "Engine/Spline/Spline.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/Road/Road.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemyStateGoToRoad);

void EnemyStateGoToRoad::OnEnter() {
  const Ref<Road> road = _prop->GetRoad().Value();
  // Without a road the model keeps its earlier walk target, and OnUpdate heads for that.
  if (!road) return;
  const SplineSample nearest = road->SplineComputer()->Project(_enemy->GetTransform().Position());
  _prop->SetTargetWalkPosition(nearest.InLane(_prop->WalkOffset()));
}

void EnemyStateGoToRoad::OnUpdate() {
  if (!_prop->CanMove().Value()) return;
  CharacterController& walker = *_enemy->GetCharacterController();
  if (_stroll.Step(walker, _prop->TargetWalkPosition(), _prop->WalkSpeed().Value())) {
    _enemy->SetState(EnemyStateType::WalkOnRoad);
  }
}

}  // namespace Ravelin::InGame
