/*
 * Holds the state that a walker's other code reads and changes: road, pace, lane, destination and
 * chase target. Most values are exposed as read-only properties and written through setters, which
 * check nothing. The dropper, spawner and detector models are created with the walker and live at
 * least as long as it does.
 */
#pragma once

#include <memory>

#include "InGame/Common/Collectible/ItemDropperModel.h"
#include "InGame/Common/Detector/EnemyDetectorModel.h"
#include "InGame/Common/Spawner/ChildEnemySpawnerModel.h"

namespace Ravelin::InGame {

class Road;

/// What enemies and allies both know: their road, their pace and whom they are after.
class WalkerModel : public Model {
 public:
  const ReadOnlyProperty<Ref<Road>>& GetRoad() const { return _road; }
  /// Its children walk the same road.
  void SetRoad(Ref<Road> road) {
    _road.Set(road);
    // The spawner keeps a road of its own, so setting _road alone would leave the children on the
    // old one.
    ChildEnemySpawner->SetRoad(road);
  }
  const ReadOnlyProperty<float>& WalkSpeed() const { return _walkSpeed; }
  void SetWalkSpeed(float speed) { _walkSpeed.Set(speed); }
  /// Its lane, from -1 to 1.
  float WalkOffset() const { return _walkOffset; }
  // Not clamped, so the caller has to keep to the range.
  void SetWalkOffset(float offset) { _walkOffset = offset; }
  Vec3 TargetWalkPosition() const { return _targetWalkPosition; }
  void SetTargetWalkPosition(Vec3 position) { _targetWalkPosition = position; }
  const ReadOnlyProperty<bool>& CanMove() const { return _canMove; }
  void SetCanMove(bool canMove) { _canMove.Set(canMove); }
  const ReadOnlyProperty<bool>& CanChase() const { return _canChase; }
  void SetCanChase(bool canChase) { _canChase.Set(canChase); }
  const ReadOnlyProperty<Ref<Transform>>& ChaseTarget() const { return _chaseTarget; }
  void SetChaseTarget(Ref<Transform> target) { _chaseTarget.Set(target); }

  // The pointers are const: a model can be changed through them but not swapped, and they are
  // never null.
  const std::shared_ptr<ItemDropperModel> ItemDropper = std::make_shared<ItemDropperModel>();
  const std::shared_ptr<ChildEnemySpawnerModel> ChildEnemySpawner =
      std::make_shared<ChildEnemySpawnerModel>();
  const std::shared_ptr<EnemyDetectorModel> EnemyDetector = std::make_shared<EnemyDetectorModel>();

  // No method here emits it.
  Subject<> OnDied;

 private:
  Property<Ref<Road>> _road;
  Property<float> _walkSpeed{1};
  // Drawn from the game's random stream, so creating a walker advances that stream.
  float _walkOffset = Random::Game().Range(-1.f, 1.f);
  Vec3 _targetWalkPosition;
  Property<bool> _canMove{true};
  Property<bool> _canChase;
  Property<Ref<Transform>> _chaseTarget;
};

}  // namespace Ravelin::InGame
