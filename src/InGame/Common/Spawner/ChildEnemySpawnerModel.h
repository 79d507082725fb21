#pragma once

#include <vector>

#include "InGame/Character/Enemy/State/BaseEnemyState.h"
#include "Shared/MVVM/Model.h"

namespace Ravelin::InGame {

class Road;

/// One kind of enemy that may come out of another at its death.
struct ChildEnemySpawnData {
  void Describe(Fields& fields) {
    fields("_enemyPrefab", _enemyPrefab);
    fields("_spawnRate", _spawnRate);
    fields("_maxSpawnCount", _maxSpawnCount);
    fields("_minSpawnCount", _minSpawnCount);
    fields("_behaviorState", _behaviorState);
  }

  Template _enemyPrefab;
  float _spawnRate = 1;
  /// Exclusive.
  int _maxSpawnCount = 1;
  int _minSpawnCount = 1;
  EnemyStateType _behaviorState = EnemyStateType::GoToRoad;
};

/// The children of one actor, and the road that they will walk.
class ChildEnemySpawnerModel : public Model {
 public:
  const std::vector<ChildEnemySpawnData>& SpawnDatas() const { return _spawnDatas; }
  void SetSpawnDatas(std::vector<ChildEnemySpawnData> entries) { _spawnDatas = std::move(entries); }
  const Ref<Road>& GetRoad() const { return _road; }
  void SetRoad(Ref<Road> road) { _road = road; }

 private:
  std::vector<ChildEnemySpawnData> _spawnDatas;
  Ref<Road> _road;
};

}  // namespace Ravelin::InGame
