#pragma once

#include <optional>
#include <vector>

#include "Shared/Database/DBModel.h"
#include "Shared/Service/Shop/ShopData.h"

namespace Ravelin {

/// Opens the shop as the player gets on, and decides what it offers. What is unknown is null.
class ShopService : public Singleton<ShopService> {
 public:
  void Init();

  /// Once true, it stays so.
  const ReadOnlyProperty<bool>& IsUnlock() const { return _isUnlock; }
  /// Stage and wave must both have reached their marks.
  void TryUnlcokShop(int stageId, int wave);

  /// The catalogue, in its order. Of what cannot be bought just now, only coins are listed.
  std::vector<ShopData> GetArrivalShops() const;
  std::vector<ShopData> GetArrivalNoAdsShops() const;
  ShopData CreateShopData(const ShopDTO& row) const;
  std::optional<ShopData> CreateShopData(int iapId) const;
  std::optional<ShopData> GetPremiumPackData() const;

  const ShopDTO* GetShopByIapId(int iapId) const;
  const ShopPackDTO* GetPack(int packId) const;
  std::vector<const ShopPackDetailDTO*> GetPackDetails(int packId) const;
  /// The entry's item, or the contents of its pack.
  std::vector<RewardData> GetRewards(const ShopDTO& row) const;
  static bool IsPack(RewardType type) { return IsPackType(type); }
  /// Whether the date and the app's version allow it.
  static bool IsUnlockItem(const ShopDTO& row);

  bool CanPurchase(int iapId) const;
  bool CanPurchasePremiumPack() const;
  /// Leaves the offer's term aside; `StarterPackService` minds that.
  bool CanPurchaseStarertPack() const;

 private:
  /// In table order.
  std::vector<ShopData> GetAvailableShops() const;
  void SetPrice(ShopData& data) const;
  bool CanPurchasePackOf(std::string_view iapIdParameter) const;

  const GameMasterModel& _master = DBModel::I().Game;
  Property<bool> _isUnlock;
  int _unlockStageId = 0;
  int _unlockWaveId = 0;
};

}  // namespace Ravelin
