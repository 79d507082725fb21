#pragma once

#include <vector>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/Reward/RewardData.h"

namespace Ravelin {

/// A paid shop entry has been granted.
struct PurchaseShopApplyMessage {
  const ShopDTO* Shop = nullptr;
  /// In the order of granting.
  std::vector<RewardData> Rewards;
  /// Whether to tell the player with a popup.
  bool IsShowConfirm = false;
  bool IsRestore = false;
};

/// The shop's side of real-money purchases: what may still be bought, and what a payment grants.
class PurchaserShopService : public Singleton<PurchaserShopService> {
 public:
  /// A consumable always, a non-consumable until it is owned.
  bool CanPurchased(const IapProductDTO* row) const;
  void Purchase(int iapId, Callback<> onSuccess, Callback<int> onFail) const;
  /// Counts and grants a delivered product, unless it is owned already. False when the shop has no
  /// entry for it.
  bool ApplyPurchase(const IapProductDTO& row);

 private:
  PlayerPurchaserShopDTO* FindCount(int iapId) const;
  bool IsOwned(const IapProductDTO& row) const;
  void Count(int iapId);

  PlayerPurchaserShopDAO& _counts = DBModel::I().Player.PlayerPurchaserShop;
};

}  // namespace Ravelin
