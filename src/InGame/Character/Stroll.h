#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class CharacterController;
}  // namespace Engine

namespace Ravelin::InGame {

/// A straight walk to a point, turning toward it on the way. A part of enemies' and allies' states.
class Stroll {
 public:
  void Describe(Fields& fields);
  /// One frame of it. Answers whether the walker has arrived.
  bool Step(CharacterController& walker, Vec3 target, float speed) const;

 private:
  float _walkToDistanceThreshold = 0.1f;
  /// The share of the remaining turn that is made in a second.
  float _walkToRotationSpeed = 5;
};

}  // namespace Ravelin::InGame
