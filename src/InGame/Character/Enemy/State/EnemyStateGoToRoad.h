#pragma once

#include "InGame/Character/Enemy/State/BaseEnemyState.h"

namespace Ravelin::InGame {

/// Walks to its lane at the nearest point of the road.
class EnemyStateGoToRoad final : public BaseEnemyState {
 public:
  void Describe(Fields& fields) override;
  EnemyStateType State() const override { return EnemyStateType::GoToRoad; }
  void OnEnter() override;
  void OnUpdate() override;

 private:
  float _walkToDistanceThreshold = 0.1f;
  /// The share of the remaining turn that is made in a second.
  float _walkToRotationSpeed = 5;
};

}  // namespace Ravelin::InGame
