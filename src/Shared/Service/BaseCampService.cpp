/*
 * Saves a clamped camp level before telling listeners, and finds the row of a level by number.
 */
#include "Shared/Service/BaseCampService.h"

#include <algorithm>

namespace Ravelin {

void BaseCampService::SetUpgradeLevel(int level) {
  if (LevelCount() == 0) return;
  level = std::clamp(level, 0, LevelCount() - 1);
  _camp.Store(&PlayerBaseCampDTO::UpgradeLevel, level);
  _onUpgraded.Emit(level);
}

const BaseCampDTO* BaseCampService::GetBaseCampData(int level) const {
  // With rows 0 to 4, level 9 becomes 5 and matches nothing.
  level = std::clamp(level, 0, LevelCount());
  return _levels.Find([&](const auto& row) { return row.Level == level; });
}

}  // namespace Ravelin
