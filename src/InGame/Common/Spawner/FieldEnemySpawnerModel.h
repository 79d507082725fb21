#pragma once

#include <memory>
#include <vector>

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class EnemyModel;
class EnemyVM;
class Road;

/// How a released group gets to the road.
enum class FieldEnemyStateType { GatherToPoint, WaitForPlayer, GoToRoad };

/// A group of enemies that is placed by hand in a stage, and stands there until it is released.
class FieldEnemySpawnerModel : public Model {
 public:
  /// Both are empty until the group is first used, and then in the same order.
  const std::vector<std::shared_ptr<EnemyModel>>& Enemies() const { return _enemies; }
  const std::vector<Ref<EnemyVM>>& EnemyVms() const { return _enemyVms; }
  std::shared_ptr<EnemyModel> AddEnemy(Ref<EnemyVM> enemy);
  /// Its enemies become bosses as they get their models.
  void MarkAsBosses() { _areBosses = true; }

  void SpawnEnemies() { OnEnemySpawned.Emit(); }
  /// Of a gathering group the nearest leaves after `minDelay`, the farthest `maxDelay` later.
  void ReleaseEnemies(float maxDelay, float minDelay);
  float MaxReleaseDelay() const { return _maxReleaseDelay; }
  float MinReleaseDelay() const { return _minReleaseDelay; }
  void SetMaxReleaseDelay(float delay) { _maxReleaseDelay = delay; }
  void SetMinReleaseDelay(float delay) { _minReleaseDelay = delay; }

  /// A label for the group; the game neither gives one nor reads it.
  int FieldSpawnerId() const { return _fieldSpawnerId; }
  void SetFieldSpawnerId(int id) { _fieldSpawnerId = id; }

  const Ref<Road>& GetRoad() const { return _road; }
  void SetRoad(Ref<Road> road) { _road = road; }
  FieldEnemyStateType ReleaseState() const { return _releaseState; }
  void SetReleaseState(FieldEnemyStateType state) { _releaseState = state; }
  Vec3 GatherPosition() const { return _gatherPosition; }
  void SetGatherPosition(Vec3 position) { _gatherPosition = position; }

  Subject<> OnEnemySpawned;
  Subject<> OnEnemyReleased;

 private:
  std::vector<std::shared_ptr<EnemyModel>> _enemies;
  std::vector<Ref<EnemyVM>> _enemyVms;
  bool _areBosses = false;
  int _fieldSpawnerId = 0;
  Ref<Road> _road;
  FieldEnemyStateType _releaseState = FieldEnemyStateType::GatherToPoint;
  Vec3 _gatherPosition;
  float _maxReleaseDelay = 0;
  float _minReleaseDelay = 0;
};

}  // namespace Ravelin::InGame
