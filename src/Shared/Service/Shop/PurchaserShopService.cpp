/*
 * Decides whether a product may be bought, and grants its shop entry once it is delivered.
 * Purchase only passes the request to PurchaseService; counting and granting happen in
 * ApplyPurchase. The saved purchase count is also the record of ownership for non-consumables.
 */
#include "Shared/Service/Shop/PurchaserShopService.h"

#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/Purchase/IapProductService.h"
#include "Shared/Service/Purchase/PurchaseService.h"
#include "Shared/Service/Reward/RewardService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

using Platform::ProductType;

bool PurchaserShopService::CanPurchased(const IapProductDTO* row) const {
  const auto type = IapProductService::GetProductType(row);
  // A product of any other type is refused.
  return type == ProductType::Consumable || (type == ProductType::NonConsumable && !IsOwned(*row));
}

void PurchaserShopService::Purchase(int iapId, Callback<> onSuccess, Callback<int> onFail) const {
  const IapProductDTO* row = IapProductService::I().GetIapProduct(iapId);
  if (!CanPurchased(row)) return onFail(PurchaseService::kNotBought);
  PurchaseService::I().Purchase(row, std::move(onSuccess), std::move(onFail));
}

bool PurchaserShopService::ApplyPurchase(const IapProductDTO& row) {
  // A non-consumable delivered again reports success without a second grant. A consumable is never
  // owned, so each call grants it again, and the caller must apply a delivery only once.
  if (IsOwned(row)) return true;
  const ShopDTO* entry = ShopService::I().GetShopByIapId(row.IapId);
  if (!entry) return false;

  // Saved before the rewards are granted, so from here on a non-consumable counts as owned.
  Count(row.IapId);
  AnalyticsService::I().SendPurchaseTypeEvent(row.IapId);
  const std::vector<RewardData> rewards = ShopService::I().GetRewards(*entry);
  for (const RewardData& reward : rewards) {
    RewardService::I().Recive(reward);
  }
  // Published after the grants, so that subscribers find the player's state already changed.
  Bus::Publish(PurchaseShopApplyMessage{.Shop = entry, .Rewards = rewards, .IsShowConfirm = true});
  return true;
}

PlayerPurchaserShopDTO* PurchaserShopService::FindCount(int iapId) const {
  return _counts.Find([iapId](const auto& row) { return row.IapId == iapId; });
}

bool PurchaserShopService::IsOwned(const IapProductDTO& row) const {
  // Null for a product that was never counted, which the test below treats as not owned.
  const auto* count = FindCount(row.IapId);
  return IapProductService::GetProductType(&row) == ProductType::NonConsumable && count &&
         count->PurchaseCount != 0;
}

void PurchaserShopService::Count(int iapId) {
  auto* count = FindCount(iapId);
  if (!count) count = &_counts.Add({.Id = _counts.CreateIndex(), .IapId = iapId});
  ++count->PurchaseCount;
  // Overwritten at each purchase, so it holds the time of the latest one, not the first.
  count->CreatedDate = QMTimeUtil::GetTimeStr(QMTimeUtil::GetNow());
  _counts.Save(*count);
}

}  // namespace Ravelin
