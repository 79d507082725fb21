#pragma once

#include <vector>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Says what comes out of each nest.
class SpawnerService : public Singleton<SpawnerService> {
 public:
  /// The bursts of one nest, over all its waves.
  std::vector<const SpawnerDTO*> GetSpawnerData(int id) const;
  std::vector<const FieldSpawnerDTO*> GetFieldSpawnerList(int id) const;

 private:
  const SpawnerDAO& _spawnerDataList = DBModel::I().Game.Spawner;
  const FieldSpawnerDAO& _fieldSpawnerList = DBModel::I().Game.FieldSpawner;
};

}  // namespace Ravelin
