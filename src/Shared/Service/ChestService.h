#pragma once

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Looks chests up in the master data.
class ChestService : public Singleton<ChestService> {
 public:
  /// Null when there is no such chest.
  const ChestDTO* GetChest(int chestId) const;

 private:
  const ChestDAO& _chestList = DBModel::I().Game.Chest;
};

}  // namespace Ravelin
