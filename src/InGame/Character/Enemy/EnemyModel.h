#pragma once

#include <memory>

#include "InGame/Character/Enemy/State/BaseEnemyState.h"
#include "InGame/Common/Collectible/ItemDropperModel.h"
#include "InGame/Common/Detector/EnemyDetectorModel.h"
#include "InGame/Common/Spawner/ChildEnemySpawnerModel.h"
#include "InGame/Weapon/WeaponModel.h"
#include "Shared/Database/Game/CombatRows.h"

namespace Ravelin::InGame {

class Road;

/// An enemy's numbers, and the requests that others make of it.
class EnemyModel : public Model {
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

  const ReadOnlyProperty<Ref<Road>>& GetRoad() const { return _road; }
  /// Its children walk the same road.
  void SetRoad(Ref<Road> road);
  const ReadOnlyProperty<float>& WalkSpeed() const { return _walkSpeed; }
  void SetWalkSpeed(float speed) { _walkSpeed.Set(speed); }
  /// Its lane, from -1 to 1.
  float WalkOffset() const { return _walkOffset; }
  void SetWalkOffset(float offset) { _walkOffset = offset; }
  Vec3 TargetWalkPosition() const { return _targetWalkPosition; }
  void SetTargetWalkPosition(Vec3 position) { _targetWalkPosition = position; }
  const ReadOnlyProperty<bool>& CanMove() const { return _canMove; }
  void SetCanMove(bool canMove) { _canMove.Set(canMove); }
  const ReadOnlyProperty<bool>& CanChase() const { return _canChase; }
  void SetCanChase(bool canChase) { _canChase.Set(canChase); }
  const ReadOnlyProperty<Ref<Transform>>& ChaseTarget() const { return _chaseTarget; }
  void SetChaseTarget(Ref<Transform> target) { _chaseTarget.Set(target); }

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
  const std::shared_ptr<ItemDropperModel> ItemDropper = std::make_shared<ItemDropperModel>();
  const std::shared_ptr<ChildEnemySpawnerModel> ChildEnemySpawner =
      std::make_shared<ChildEnemySpawnerModel>();
  const std::shared_ptr<EnemyDetectorModel> EnemyDetector = std::make_shared<EnemyDetectorModel>();
  const std::shared_ptr<WeaponModel> Weapon = std::make_shared<WeaponModel>();

  Subject<> OnDied;
  Subject<> OnKillRequested;
  Subject<> OnReturnToInitPositionRequested;

 private:
  Property<const EnemyDTO*> _enemyData;
  Property<bool> _isDefeated;
  Property<Ref<Road>> _road;
  Property<float> _walkSpeed{1};
  float _walkOffset = Random::Game().Range(-1.f, 1.f);
  Vec3 _targetWalkPosition;
  Property<bool> _canMove{true};
  Property<bool> _canChase;
  Property<Ref<Transform>> _chaseTarget;
  float _playerHitDamage = 0;
  float _propHitDamage = 0;
  bool _shouldDieUponHit = true;
  int _exp = 0;
  bool _isBoss = false;
  bool _shouldDropItemAfterDeathEffectEnd = false;
};

}  // namespace Ravelin::InGame
