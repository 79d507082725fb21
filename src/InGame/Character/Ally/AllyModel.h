#pragma once

#include "InGame/Character/Ally/State/BaseAllyState.h"
#include "InGame/Character/WalkerModel.h"

namespace Ravelin::InGame {

/// An ally's numbers, and where it is going.
class AllyModel : public WalkerModel {
 public:
  void FireDieEvent() {
    StateMachine.ChangeState(AllyStateType::None);
    OnDied.Emit();
  }

  /// What the pace of each walk to a point varies around.
  float DefaultWalkSpeed() const { return _defaultWalkSpeed; }
  void SetDefaultWalkSpeed(float speed) { _defaultWalkSpeed = speed; }

  float EnemyHitDamage() const { return _enemyHitDamage; }
  void SetEnemyHitDamage(float damage) { _enemyHitDamage = damage; }
  float PropHitDamage() const { return 0; }

  AllyStateMachine StateMachine;

 private:
  float _defaultWalkSpeed = 1;
  float _enemyHitDamage = 0;
};

}  // namespace Ravelin::InGame
