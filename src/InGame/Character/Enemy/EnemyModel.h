#pragma once

#include <memory>

#include "InGame/Character/Enemy/State/BaseEnemyState.h"
#include "InGame/Character/WalkerModel.h"
#include "InGame/Weapon/WeaponModel.h"
#include "Shared/Database/Game/CombatRows.h"

namespace Ravelin::InGame {

/// An enemy's numbers, and the requests that others make of it.
class EnemyModel : public WalkerModel {
 public:
  /// Takes the numbers and the loot of a row of "enemy". An unknown id changes nothing.
  void LoadMasterData(int enemyId);
  const ReadOnlyProperty<const EnemyDTO*>& EnemyData() const { return _enemyData; }

  /// The dead take no state but `None`.
  void SetState(EnemyStateType state);
  void Kill() { OnKillRequested.Emit(); }
  void RequestReturnToInitPosition() { OnReturnToInitPositionRequested.Emit(); }
  void FireDieEvent();
  /// True once it has died or has been removed at the road's end; what all counters go by.
  const ReadOnlyProperty<bool>& IsDefeated() const { return _isDefeated; }
  void MarkDefeated() { _isDefeated.Set(true); }

  float PlayerHitDamage() const { return _playerHitDamage; }
  void SetPlayerHitDamage(float damage) { _playerHitDamage = damage; }
  float PropHitDamage() const { return _propHitDamage; }
  void SetPropHitDamage(float damage) { _propHitDamage = damage; }
  /// Whether a contact that its target survives is the end of it.
  bool ShouldDieUponHit() const { return _shouldDieUponHit; }
  void SetShouldDieUponHit(bool shouldDie) { _shouldDieUponHit = shouldDie; }
  int Exp() const { return _exp; }
  void SetExp(int exp) { _exp = exp; }

  bool IsBoss() const { return _isBoss; }
  /// A boss drops its loot only after its death effect, and outlives its contacts.
  void SetIsBoss(bool isBoss);
  bool ShouldDropItemAfterDeathEffectEnd() const { return _shouldDropItemAfterDeathEffectEnd; }
  void SetShouldDropItemAfterDeathEffectEnd(bool shouldWait) {
    _shouldDropItemAfterDeathEffectEnd = shouldWait;
  }

  EnemyStateMachine StateMachine;
  const std::shared_ptr<WeaponModel> Weapon = std::make_shared<WeaponModel>();

  Subject<> OnKillRequested;
  Subject<> OnReturnToInitPositionRequested;

 private:
  Property<const EnemyDTO*> _enemyData;
  Property<bool> _isDefeated;
  float _playerHitDamage = 0;
  float _propHitDamage = 0;
  bool _shouldDieUponHit = true;
  int _exp = 0;
  bool _isBoss = false;
  bool _shouldDropItemAfterDeathEffectEnd = false;
};

}  // namespace Ravelin::InGame
