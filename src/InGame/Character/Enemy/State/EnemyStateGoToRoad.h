#pragma once

#include "InGame/Character/Enemy/State/BaseEnemyState.h"
#include "InGame/Character/Stroll.h"

namespace Ravelin::InGame {

/// Walks to its lane at the nearest point of the road.
class EnemyStateGoToRoad final : public BaseEnemyState {
 public:
  void Describe(Fields& fields) override { _stroll.Describe(fields); }
  EnemyStateType State() const override { return EnemyStateType::GoToRoad; }
  void OnEnter() override;
  void OnUpdate() override;

 private:
  Stroll _stroll;
};

}  // namespace Ravelin::InGame
