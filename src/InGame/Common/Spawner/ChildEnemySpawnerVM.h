#pragma once

#include "InGame/Common/Spawner/ChildEnemySpawnerModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

/// Puts an enemy's children into the field about it. They belong to no nest and no wave.
class ChildEnemySpawnerVM final : public VM<ChildEnemySpawnerModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<ChildEnemySpawnerModel> model) override;
  void Spawn() const;

 private:
  std::vector<ChildEnemySpawnData> _spawnDatas;
  Vec3 _scatterScale{1};
};

}  // namespace Ravelin::InGame
