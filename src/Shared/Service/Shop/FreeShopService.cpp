/*
 * Grants a free reward and saves the time of the claim, from which the wait for the next one is
 * worked out.
 */
#include "Shared/Service/Shop/FreeShopService.h"

#include <algorithm>
#include <limits>

#include "Shared/Service/ParameterService.h"
#include "Shared/Service/Reward/RewardService.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

void FreeShopService::Init() {
  constexpr int kDefaultInterval = 86400;
  const int interval = ParameterService::I().GetInt("shop_free_coin_reward_interval");
  // A zero or negative parameter falls back to 86400 seconds, one day.
  _interval = interval > 0 ? interval : kDefaultInterval;
}

void FreeShopService::ReciveDailyCoinReward(const ShopDTO& row, const Callback<>& onSuccess,
                                            const Callback<>& onFail) {
  if (GetDailyCoinRewardResetRamainTime() > 0) return onFail();
  _claim.Store(&PlayerFreeShopDTO::DailyCoinReciveTime, QMTimeUtil::GetNow());
  RewardService::I().Recive(row.ItemType, row.ItemId, row.ItemCount);
  onSuccess();
}

std::int64_t FreeShopService::GetDailyCoinRewardResetRamainTime() const {
  // Until Init has set the interval, the wait is endless and every claim is refused.
  if (_interval <= 0) return std::numeric_limits<std::int64_t>::max();
  if (_claim->DailyCoinReciveTime == 0) return 0;
  // A claim at 1000 with an interval of 86400 leaves 37400 seconds at time 50000. Once the time
  // has passed, the result stays at 0.
  return std::max<std::int64_t>(0, _claim->DailyCoinReciveTime + _interval - QMTimeUtil::GetNow());
}

}  // namespace Ravelin
