#pragma once

#include <cstdint>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// Free coins, with a least interval between two claims.
class FreeShopService : public Singleton<FreeShopService> {
 public:
  void Init();

  void ReciveDailyCoinReward(const ShopDTO& row, const Callback<>& onSuccess,
                             const Callback<>& onFail);
  /// Seconds until the next claim.
  std::int64_t GetDailyCoinRewardResetRamainTime() const;

 private:
  SavedRow<PlayerFreeShopDTO> _claim{DBModel::I().Player.PlayerFreeShop};
  std::int64_t _interval = 0;
};

}  // namespace Ravelin
