#include "InGame/Character/Enemy/State/EnemyStateGoToRoad.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Spline/Spline.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/Road/Road.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemyStateGoToRoad);

void EnemyStateGoToRoad::Describe(Fields& fields) {
  fields("_walkToDistanceThreshold", _walkToDistanceThreshold);
  fields("_walkToRotationSpeed", _walkToRotationSpeed);
}

void EnemyStateGoToRoad::OnEnter() {
  const Ref<Road> road = _prop->GetRoad().Value();
  if (!road) return;
  const SplineSample nearest = road->SplineComputer()->Project(_enemy->GetTransform().Position());
  _prop->SetTargetWalkPosition(nearest.InLane(_prop->WalkOffset()));
}

void EnemyStateGoToRoad::OnUpdate() {
  if (!_prop->CanMove().Value()) return;
  Transform& body = _enemy->GetTransform();
  const Vec3 way = Flat(_prop->TargetWalkPosition() - body.Position());
  // The last step is cut short, or a long frame could carry it back and forth for ever.
  const float speed = std::min(_prop->WalkSpeed().Value(), Ratio(Length(way), Time::Delta()));
  _enemy->GetCharacterController()->SimpleMove(Normalized(way) * speed);
  if (Length(way) <= _walkToDistanceThreshold) return _enemy->SetState(EnemyStateType::WalkOnRoad);
  body.SetRotation(Slerp(body.Rotation(), LookRotation(way), Time::Delta() * _walkToRotationSpeed));
}

}  // namespace Ravelin::InGame
