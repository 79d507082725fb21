#pragma once

#include <map>
#include <string>
#include <vector>

#include "InGame/Common/Collectible/DropItemData.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Turns the drop tables of the master data into loot lists.
class DropItemDataService : public Singleton<DropItemDataService> {
 public:
  std::vector<const DropItemDataDTO*> GetDropItemData(int id) const;
  Template GetItemPrefab(const std::string& itemType) const;

  /// Built at the first call and shared by all later ones; it lives as long as the service.
  const std::vector<InGame::DropItemData>& CreateItemDataList(int id);

 private:
  const DropItemDataDAO& _dropItemDataList = DBModel::I().Game.DropItemData;
  std::map<int, std::vector<InGame::DropItemData>> _dropItemDataListCache;
};

}  // namespace Ravelin
