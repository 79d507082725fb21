#include "InGame/Character/Stroll.h"

#include "Engine/Physics/CharacterController.h"

namespace Ravelin::InGame {

void Stroll::Describe(Fields& fields) {
  fields("_walkToDistanceThreshold", _walkToDistanceThreshold);
  fields("_walkToRotationSpeed", _walkToRotationSpeed);
}

bool Stroll::Step(CharacterController& walker, Vec3 target, float speed) const {
  Transform& body = walker.GetTransform();
  const Vec3 way = Flat(target - body.Position());
  // The last step is cut short, or a long frame could carry it back and forth for ever.
  walker.SimpleMove(Normalized(way) * std::min(speed, Ratio(Length(way), Time::Delta())));
  if (Length(way) <= _walkToDistanceThreshold) return true;
  body.SetRotation(Slerp(body.Rotation(), LookRotation(way), Time::Delta() * _walkToRotationSpeed));
  return false;
}

}  // namespace Ravelin::InGame
