#pragma once

#include "Shared/Database/Game/ShopRows.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Sells single items for the game's own dollars.
class DollarShopService : public Singleton<DollarShopService> {
 public:
  /// False, with nothing taken, for a pack, another kind of price, or too few dollars.
  bool ReciveReward(const ShopDTO& row) const;
};

}  // namespace Ravelin
