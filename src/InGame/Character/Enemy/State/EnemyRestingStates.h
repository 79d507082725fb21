#pragma once

#include "InGame/Character/Enemy/State/BaseEnemyState.h"

namespace Ravelin::InGame {

/// Inert and shielded: the state of the dead, and of field enemies that are not released yet.
class EnemyStateNone final : public BaseEnemyState {
 public:
  void OnEnter() override;
  void OnExit() override;
};

/// Stands still.
class EnemyStateIdle final : public BaseEnemyState {
 public:
  EnemyStateType State() const override { return EnemyStateType::Idle; }
};

}  // namespace Ravelin::InGame
