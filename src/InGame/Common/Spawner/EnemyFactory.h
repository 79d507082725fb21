#pragma once

#include <vector>

#include "InGame/Character/Enemy/State/BaseEnemyState.h"

namespace Ravelin::InGame {

class Road;

/// Makes enemies that belong to no nest, also on request from the bus.
class EnemyFactory final : public Component {
 public:
  /// None when the template is no enemy's. The caller announces the enemy if it should be.
  static Ref<EnemyVM> CreateEnemy(const Template& prefab, Vec3 position, Quat rotation,
                                  EnemyStateType state, Ref<Road> road);

  void Init() { SetEvent(); }
  void SetEvent();

  /// Always empty: the enemies the factory makes are not kept here.
  const std::vector<Ref<EnemyVM>>& Enemies() const { return _enemies; }

 private:
  std::vector<Ref<EnemyVM>> _enemies;
};

}  // namespace Ravelin::InGame
