#pragma once

#include <memory>

#include "InGame/Character/Ally/State/BaseAllyState.h"
#include "InGame/Common/Collectible/ItemDropperModel.h"
#include "InGame/Common/Detector/EnemyDetectorModel.h"
#include "InGame/Common/Spawner/ChildEnemySpawnerModel.h"

namespace Ravelin::InGame {

class Road;

/// An ally's numbers, and where it is going.
class AllyModel : public Model {
 public:
  void FireDieEvent() {
    StateMachine.ChangeState(AllyStateType::None);
    OnDied.Emit();
  }

  const ReadOnlyProperty<Ref<Road>>& GetRoad() const { return _road; }
  void SetRoad(Ref<Road> road) {
    _road.Set(road);
    ChildEnemySpawner->SetRoad(road);
  }
  const ReadOnlyProperty<float>& WalkSpeed() const { return _walkSpeed; }
  void SetWalkSpeed(float speed) { _walkSpeed.Set(speed); }
  /// What the pace of each walk to a point varies around.
  float DefaultWalkSpeed() const { return _defaultWalkSpeed; }
  void SetDefaultWalkSpeed(float speed) { _defaultWalkSpeed = speed; }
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

  float EnemyHitDamage() const { return _enemyHitDamage; }
  void SetEnemyHitDamage(float damage) { _enemyHitDamage = damage; }
  float PropHitDamage() const { return 0; }

  AllyStateMachine StateMachine;
  const std::shared_ptr<ItemDropperModel> ItemDropper = std::make_shared<ItemDropperModel>();
  const std::shared_ptr<ChildEnemySpawnerModel> ChildEnemySpawner =
      std::make_shared<ChildEnemySpawnerModel>();
  const std::shared_ptr<EnemyDetectorModel> EnemyDetector = std::make_shared<EnemyDetectorModel>();

  Subject<> OnDied;

 private:
  Property<Ref<Road>> _road;
  Property<float> _walkSpeed{1};
  float _defaultWalkSpeed = 1;
  float _walkOffset = Random::Game().Range(-1.f, 1.f);
  Vec3 _targetWalkPosition;
  Property<bool> _canMove{true};
  Property<bool> _canChase;
  Property<Ref<Transform>> _chaseTarget;
  float _enemyHitDamage = 0;
};

}  // namespace Ravelin::InGame
