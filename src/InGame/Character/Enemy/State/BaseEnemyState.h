#pragma once

#include <memory>

#include "InGame/Common/StateMachine.h"

namespace Ravelin::InGame {

class EnemyModel;
class EnemyVM;

enum class EnemyStateType { None, Idle, GoToRoad, WalkOnRoad, Chase, AttackGate, Warp };

/// One behaviour of an enemy, stepped in every frame while it is the current one.
class BaseEnemyState : public BaseState<EnemyStateType> {
 public:
  void Init(Ref<EnemyVM> enemy, std::shared_ptr<EnemyModel> prop) {
    _enemy = enemy;
    _prop = std::move(prop);
  }

 protected:
  Ref<EnemyVM> _enemy;
  std::shared_ptr<EnemyModel> _prop;
};

using EnemyStateMachine = StateMachine<BaseEnemyState>;

}  // namespace Ravelin::InGame
