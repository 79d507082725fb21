/*
 * Turns the drop rows of one id into a loot list, with a template for each row's item type, and
 * keeps the list for later calls.
 */
#include "Shared/Service/DropItemDataService.h"

#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin {

std::vector<const DropItemDataDTO*> DropItemDataService::GetDropItemData(int id) const {
  return _dropItemDataList.Where([&](const auto& row) { return row.DropItemId == id; });
}

Template DropItemDataService::GetItemPrefab(const std::string& itemType) const {
  return ResourceUtility::GetDropItem(itemType);
}

const std::vector<InGame::DropItemData>& DropItemDataService::CreateItemDataList(int id) {
  // One lookup finds the entry or creates an empty one. An id without rows keeps its empty list
  // and is not searched again. References into a std::map stay valid when other ids are added.
  const auto [entry, isNew] = _dropItemDataListCache.try_emplace(id);
  auto& loot = entry->second;
  if (!isNew) return loot;

  for (const DropItemDataDTO* row : GetDropItemData(id)) {
    loot.push_back({.Item = GetItemPrefab(row->ItemType),
                    .DropRate = row->DropRate,
                    .MaxAmount = row->AmountMax,
                    .MinAmount = row->AmountMin,
                    .ParameterId = row->ParameterId});
  }
  return loot;
}

}  // namespace Ravelin
