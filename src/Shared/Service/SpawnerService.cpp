/*
 * Filters the nest tables by nest or by field; an id without rows gives an empty list, not an
 * error.
 */
#include "Shared/Service/SpawnerService.h"

namespace Ravelin {

std::vector<const SpawnerDTO*> SpawnerService::GetSpawnerData(int id) const {
  return _spawnerDataList.Where([&](const auto& row) { return row.SpawnerId == id; });
}

std::vector<const FieldSpawnerDTO*> SpawnerService::GetFieldSpawnerList(int id) const {
  return _fieldSpawnerList.Where([&](const auto& row) { return row.FieldId == id; });
}

}  // namespace Ravelin
