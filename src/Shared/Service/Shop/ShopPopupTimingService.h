#pragma once

#include "Shared/Prelude.h"

namespace Ravelin {

/// The popups that advertise a pack. Master data uses the members' names.
enum class ShopAppealPopupType { None, PremiumPack, StarterPack };

/// Knows at which fights a pack is advertised.
class ShopPopupTimingService : public Singleton<ShopPopupTimingService> {
 public:
  ShopAppealPopupType GetApealPopupType(int stageId, int wave) const;
};

}  // namespace Ravelin
