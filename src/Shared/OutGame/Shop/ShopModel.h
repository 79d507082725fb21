#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Shared/MVVM/Model.h"
#include "Shared/Service/Shop/ShopData.h"

namespace Ravelin {

/// What the shop has on offer in this scene, and the ways of paying for it.
class ShopModel final : public Model {
 public:
  using Offer = std::optional<ShopData>;

  /// Once, when the shop is unlocked. From then on entries only go.
  void Load();
  // These two notify even when nothing has changed.
  void UpdateAdShop();
  void UpdateStageProgressPack();

  void BuyWithPurchase(ShopData data, Callback<> onSuccess);
  /// For a video that has been watched.
  void BuyWithAd(const ShopData& data);
  void BuyWithDollar(const ShopData& data) const;

  /// A consumable stays. The premium pack takes along the offers that it makes pointless.
  void RemoveShopItem(const Offer& data);
  void RemoveShopItem(int shopId);
  void RemoveStarterPack() { RemoveShopItem(FindEntry(RewardType::Pack_Starter)); }

  /// Every entry but the two premium packs.
  const Collection<ShopData>& Datas() const { return _datas; }
  const ReadOnlyProperty<Offer>& PremiumPackData() const { return _premiumPackData; }
  const ReadOnlyProperty<Offer>& LimitedPremiumPackData() const { return _limitedPremiumPackData; }
  const Offer& StarterPackData() const { return _starterPackData; }
  const std::string& LimitedPremiumPackTerm() const { return _limitedPremiumPackTerm; }
  float PremiumPackCoinBonusRate() const { return _premiumPackCoinBonusRate; }
  const ReadOnlyProperty<std::vector<int>>& UnlockStageProgressPackIds() const {
    return _unlockStageProgressPackIds;
  }

  const ReadOnlyProperty<int>& RemainAdCoinCount() const { return _remainAdCoinCount; }
  const ReadOnlyProperty<int>& RemainAdDollarCount() const { return _remainAdDollarCount; }
  /// Seconds until those two start afresh.
  std::int64_t AdShopResetRemainTime() const { return _adShopResetRemainTime; }

  /// While a real-money purchase runs.
  const ReadOnlyProperty<bool>& IsLoading() const { return _isLoading; }
  /// With the failure code of `PurchaseService`.
  const Subject<int>& OnFailBuy() const { return _onFailBuy; }

 private:
  Offer FindEntry(RewardType type) const;

  Collection<ShopData> _datas;
  Property<Offer> _premiumPackData;
  Property<Offer> _limitedPremiumPackData;
  Offer _starterPackData;
  std::string _limitedPremiumPackTerm;
  float _premiumPackCoinBonusRate = 0;
  Property<std::vector<int>> _unlockStageProgressPackIds;
  Property<int> _remainAdCoinCount;
  Property<int> _remainAdDollarCount;
  std::int64_t _adShopResetRemainTime = 0;
  Property<bool> _isLoading;
  Subject<int> _onFailBuy;
};

}  // namespace Ravelin
