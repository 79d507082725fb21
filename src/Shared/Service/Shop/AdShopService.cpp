/*
 * Grants coins or dollars against daily limits, with a count and a reset time for each currency in
 * one saved row. Init must run first: until it reads the limits both are 0, and every claim fails.
 */
#include "Shared/Service/Shop/AdShopService.h"

#include "Shared/Service/ParameterService.h"
#include "Shared/Service/Reward/RewardService.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

namespace {

bool ResetIfNewDay(int& count, std::int64_t& lastResetTime) {
  // A reset time of 0 means that none was ever recorded, and is treated as a new day.
  if (lastResetTime != 0 && !QMTimeUtil::IsOverDateLine(lastResetTime)) return false;
  count = 0;
  lastResetTime = QMTimeUtil::GetNow();
  return true;
}

}  // namespace

void AdShopService::Init() {
  _maxCoinRewardCount = ParameterService::I().GetInt("shop_max_coin_reward_count");
  _maxDollarRewardCount = ParameterService::I().GetInt("shop_max_dollar_reward_count");
}

void AdShopService::UpdateReciveCount() {
  // Both resets run before their results are combined; inside the || below, a coin reset would
  // skip the dollar one.
  const bool isCoinReset = ResetIfNewDay(_taken->CoinRewardCount, _taken->LastResetTime);
  const bool isDollarReset = ResetIfNewDay(_taken->DollarRewardCount, _taken->DollarLastResetTime);
  if (isCoinReset || isDollarReset) _taken.Save();
}

void AdShopService::ReciveReward(const ShopDTO& row, const Callback<int>& onSuccess,
                                 const Callback<>& onFail) {
  UpdateReciveCount();
  const RewardData reward(row.ItemType, row.ItemId, row.ItemCount);
  const bool isCoin = reward.Type == RewardType::Coin;
  if (!isCoin && reward.Type != RewardType::Dollar) return onFail();
  const int remaining = isCoin ? RemainReciveCoinCount() : RemainReciveDollarCount();
  // The remainder is never negative: a limit of 3 with 5 already taken gives 0, so testing for 0
  // is enough.
  if (remaining == 0) return onFail();

  ++(isCoin ? _taken->CoinRewardCount : _taken->DollarRewardCount);
  _taken.Save();
  RewardService::I().Recive(reward);
  // With a limit of 5 and 2 taken before, the remainder was 3 and the callback hears 2.
  onSuccess(remaining - 1);
}

std::int64_t AdShopService::GetRemainOverDateLineTimeFromNow() const {
  return QMTimeUtil::GetRemainOverDateLineTime(QMTimeUtil::GetNow());
}

}  // namespace Ravelin
