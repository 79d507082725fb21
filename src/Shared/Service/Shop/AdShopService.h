#pragma once

#include <algorithm>
#include <cstdint>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// Coins and dollars for watched videos, so many times a day.
class AdShopService : public Singleton<AdShopService> {
 public:
  void Init();

  int RemainReciveCoinCount() const {
    return std::max(0, _maxCoinRewardCount - _taken->CoinRewardCount);
  }
  int RemainReciveDollarCount() const {
    return std::max(0, _maxDollarRewardCount - _taken->DollarRewardCount);
  }
  /// Starts the counts afresh if a new day has begun. Nothing does so by itself at midnight.
  void UpdateReciveCount();
  /// `onSuccess` hears how many more of that currency are left today.
  void ReciveReward(const ShopDTO& row, const Callback<int>& onSuccess, const Callback<>& onFail);
  std::int64_t GetRemainOverDateLineTimeFromNow() const;

 private:
  SavedRow<PlayerAdShopDTO> _taken{DBModel::I().Player.PlayerAdShop};
  int _maxCoinRewardCount = 0;
  int _maxDollarRewardCount = 0;
};

}  // namespace Ravelin
