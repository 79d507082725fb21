/*
 * Checks the kind of price, the kind of reward and the balance before it takes dollars and grants
 * the reward.
 */
#include "Shared/Service/Shop/DollarShopService.h"

#include "Shared/Service/Reward/RewardService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Utility/EnumConvertUtil.h"

namespace Ravelin {

bool DollarShopService::ReciveReward(const ShopDTO& row) const {
  const RewardData reward(row.ItemType, row.ItemId, row.ItemCount);
  if (EnumConvertUtil::Str2ShopCostType(row.CostType) != ShopCostType::Dollar) return false;
  // Packs are refused because Recive would grant nothing for them. A balance equal to the price is
  // enough.
  if (IsPackType(reward.Type) || WalletService::I().Dollar().Value() < row.CostCount) return false;
  WalletService::I().RemoveDollar(row.CostCount);
  RewardService::I().Recive(reward);
  return true;
}

}  // namespace Ravelin
