/*
 * Turns the shop's master rows into ShopData with rewards, a price and whether the player can buy
 * now. The lists start from GetAvailableShops, which drops rows outside their dates or app version
 * and passes the rest through CreateShopData and SetPrice; each list then filters the result. For
 * the starter pack, control goes both ways: SetPrice asks StarterPackService, which calls
 * CanPurchaseStarertPack here.
 */
#include "Shared/Service/Shop/ShopService.h"

#include <algorithm>
#include <map>

#include "Shared/Service/ParameterService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/Purchase/IapProductService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/Purchase/PurchaseService.h"
#include "Shared/Service/Shop/PurchaserShopService.h"
#include "Shared/Service/Shop/StarterPackService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Utility/EnumConvertUtil.h"
#include "Shared/Utility/QMUnlockUtil.h"

namespace Ravelin {

namespace {

bool CanPurchaseProduct(int iapId) {
  return PurchaserShopService::I().CanPurchased(IapProductService::I().GetIapProduct(iapId));
}

}  // namespace

// Must run before TryUnlcokShop, which needs the marks, and before StarterPackService::Init, which
// can resume its countdown only if a saved unlock is already known here.
void ShopService::Init() {
  _isUnlock.Set(PlayerService::I().ShopUnlockTime() > 0);
  _unlockStageId = ParameterService::I().GetInt("shop_unlock_stage_id");
  _unlockWaveId = ParameterService::I().GetInt("shop_unlock_wave_id");
}

void ShopService::TryUnlcokShop(int stageId, int wave) {
  if (_isUnlock.Value() || stageId < _unlockStageId || wave < _unlockWaveId) return;
  // The countdown comes last because it needs both earlier steps: its end is reckoned from the
  // unlock time, and it does not start while _isUnlock is false.
  PlayerService::I().SetShopUnlcokTime(QMTimeUtil::GetNow());
  _isUnlock.Set(true);
  StarterPackService::I().StartCountDown();
}

std::vector<ShopData> ShopService::GetArrivalShops() const {
  const bool ownsNoAds = PlayerPurchaseProductService::I().IsForeverNoAds();
  // A multimap keeps entries with equal SortOrder in the order they were added, so orders 2, 1, 2
  // come out as 1, then both 2s in table order.
  std::multimap<int, ShopData> bySortOrder;
  for (const ShopData& data : GetAvailableShops()) {
    if (data.Type == RewardType::NoAds && ownsNoAds) continue;
    if (data.CanPurchase || data.Type == RewardType::Coin) {
      bySortOrder.emplace(data.Dto->SortOrder, data);
    }
  }

  std::vector<ShopData> shops;
  for (auto& [order, data] : bySortOrder) {
    shops.push_back(std::move(data));
  }
  return shops;
}

std::vector<ShopData> ShopService::GetArrivalNoAdsShops() const {
  std::vector<ShopData> shops = GetAvailableShops();
  std::erase_if(shops, [](const ShopData& data) {
    return data.Type != RewardType::NoAds || !data.CanPurchase;
  });
  return shops;
}

// The result points at the row through Dto, so the row must outlive it. SetPrice reads Dto, Type
// and CostType, which is why they are filled first.
ShopData ShopService::CreateShopData(const ShopDTO& row) const {
  ShopData data{.Dto = &row,
                .Type = EnumConvertUtil::Str2RewardType(row.ItemType),
                .CostType = EnumConvertUtil::Str2ShopCostType(row.CostType),
                .Rewards = GetRewards(row)};
  SetPrice(data);
  if (const ShopPackDTO* pack = data.IsPack() ? GetPack(row.ItemId) : nullptr) {
    data.Name = pack->Name;
    data.Desc = pack->Desc;
  }
  if (data.Type == RewardType::Pack_Starter) data.SetEndTime(StarterPackService::I().GetEndTime());
  return data;
}

std::optional<ShopData> ShopService::CreateShopData(int iapId) const {
  const ShopDTO* row = GetShopByIapId(iapId);
  if (!row) return std::nullopt;
  return CreateShopData(*row);
}

std::optional<ShopData> ShopService::GetPremiumPackData() const {
  return CreateShopData(ParameterService::I().GetInt("shop_premium_iap_id"));
}

const ShopDTO* ShopService::GetShopByIapId(int iapId) const {
  return _master.Shop.Find([iapId](const auto& row) { return row.IapId == iapId; });
}

const ShopPackDTO* ShopService::GetPack(int packId) const {
  return _master.ShopPack.Find([packId](const auto& row) { return row.PackId == packId; });
}

std::vector<const ShopPackDetailDTO*> ShopService::GetPackDetails(int packId) const {
  return _master.ShopPackDetail.Where([packId](const auto& row) { return row.PackId == packId; });
}

std::vector<RewardData> ShopService::GetRewards(const ShopDTO& row) const {
  const RewardData item(row.ItemType, row.ItemId, row.ItemCount);
  // An item that is no pack is its own single reward. A pack is replaced by its details, so one
  // without detail rows gives an empty list.
  if (!IsPack(item.Type)) return {item};

  std::vector<RewardData> contents;
  for (const ShopPackDetailDTO* detail : GetPackDetails(row.ItemId)) {
    contents.emplace_back(detail->ItemType, detail->ItemId, detail->ItemVal);
  }
  return contents;
}

bool ShopService::IsUnlockItem(const ShopDTO& row) {
  return QMUnlockUtil::IsUnlock(row.StartDate, row.EndDate, row.VersionIos, row.VersionAndroid);
}

bool ShopService::CanPurchase(int iapId) const {
  return GetShopByIapId(iapId) && CanPurchaseProduct(iapId);
}

bool ShopService::CanPurchasePremiumPack() const {
  return CanPurchasePackOf("shop_premium_pack_iap_id");
}

bool ShopService::CanPurchaseStarertPack() const {
  return CanPurchasePackOf("shop_starter_pack_iap_id");
}

std::vector<ShopData> ShopService::GetAvailableShops() const {
  std::vector<ShopData> shops;
  for (const ShopDTO* row : _master.Shop.Where(IsUnlockItem)) {
    shops.push_back(CreateShopData(*row));
  }
  return shops;
}

// Price and CanPurchase are a snapshot, so the data must be made anew after a purchase or a change
// of balance. A cost of 300 can be met with 300 dollars but not with 299. Cost types other than
// Dollar and Purchase keep the defaults.
void ShopService::SetPrice(ShopData& data) const {
  const ShopDTO& row = *data.Dto;
  if (data.CostType == ShopCostType::Dollar) {
    data.PriceText = std::to_string(row.CostCount);
    data.CanPurchase = WalletService::I().Dollar().Value() >= row.CostCount;
  }
  if (data.CostType != ShopCostType::Purchase) return;

  const IapProductDTO* product = IapProductService::I().GetIapProduct(row.IapId);
  data.PriceText = PurchaseService::I().GetPriceStringWithIsoCurrencyCode(product);
  data.IsNonConsumable =
      IapProductService::GetProductType(product) == Platform::ProductType::NonConsumable;
  data.CanPurchase = CanPurchaseProduct(row.IapId);
  if (data.Type == RewardType::Pack_Premium_Limited) data.CanPurchase &= CanPurchasePremiumPack();
  // This replaces the general result instead of narrowing it: the starter check itself covers the
  // unlock, the product named by the parameter and the time left.
  if (data.Type == RewardType::Pack_Starter) {
    data.CanPurchase = product && StarterPackService::I().CanPurchase();
  }
}

bool ShopService::CanPurchasePackOf(std::string_view iapIdParameter) const {
  return _isUnlock.Value() && CanPurchaseProduct(ParameterService::I().GetInt(iapIdParameter));
}

}  // namespace Ravelin
