/*
 * Looks up in the master data which pack popup, if any, belongs to a stage and wave; both must
 * match.
 */
#include "Shared/Service/Shop/ShopPopupTimingService.h"

#include "Shared/Database/DBModel.h"
#include "Shared/Utility/Extention/EnumExt.h"

namespace Ravelin {

ShopAppealPopupType ShopPopupTimingService::GetApealPopupType(int stageId, int wave) const {
  const auto* timing = DBModel::I().Game.PurchaserPopupTiming.Find(
      [&](const auto& row) { return row.StageId == stageId && row.WaveId == wave; });
  if (!timing) return ShopAppealPopupType::None;
  // Text that names no member gives None, the same answer as a missing row.
  return EnumExt::TryParse<ShopAppealPopupType>(timing->PopupType)
      .value_or(ShopAppealPopupType::None);
}

}  // namespace Ravelin
