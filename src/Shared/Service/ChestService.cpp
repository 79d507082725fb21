/*
 * Finds a chest by matching its id against the master rows.
 */
#include "Shared/Service/ChestService.h"

namespace Ravelin {

const ChestDTO* ChestService::GetChest(int chestId) const {
  return _chestList.Find([&](const auto& row) { return row.ChestId == chestId; });
}

}  // namespace Ravelin
