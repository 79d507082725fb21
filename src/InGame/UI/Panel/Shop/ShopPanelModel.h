#pragma once

#include <memory>

#include "InGame/UI/Panel/BasePanelModel.h"
#include "Shared/OutGame/Shop/ShopModel.h"
#include "Shared/Service/Shop/ShopPopupTimingService.h"

namespace Ravelin::InGame {

/// Holds the shop's content, and chooses the pack to advertise.
class ShopPanelModel final : public BasePanelModel {
 public:
  const std::shared_ptr<ShopModel>& Shop() const { return _shop; }

  /// The pack that is due at this fight, if it can still be bought.
  static ShopAppealPopupType GetAppealType(int stageId, int wave);

  void BuyPremiumPack(Callback<> onSuccess) const {
    Buy(_shop->PremiumPackData().Value(), onSuccess);
  }
  void BuyLimitedPremiumPack(Callback<> onSuccess) const {
    Buy(_shop->LimitedPremiumPackData().Value(), onSuccess);
  }
  void BuyStarterPack(Callback<> onSuccess) const { Buy(_shop->StarterPackData(), onSuccess); }

 private:
  void Buy(const ShopModel::Offer& pack, const Callback<>& onSuccess) const {
    if (pack) _shop->BuyWithPurchase(*pack, onSuccess);
  }

  std::shared_ptr<ShopModel> _shop = std::make_shared<ShopModel>();
};

}  // namespace Ravelin::InGame
