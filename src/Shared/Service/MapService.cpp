/*
 * Collects all the master rows that share one layout id.
 */
#include "Shared/Service/MapService.h"

namespace Ravelin {

std::vector<const MapLayoutDTO*> MapService::GetMapLayout(int layoutId) const {
  return _mapLayoutList.Where([&](const auto& row) { return row.LayoutId == layoutId; });
}

}  // namespace Ravelin
