#pragma once

#include "InGame/UI/Panel/BasePanelVM.h"
#include "InGame/UI/Panel/Shop/ShopPanelModel.h"

namespace Ravelin {
class ShopVM;
}

namespace Ravelin::InGame {

class WalletIndicator;
struct ShopAppealMessage;

/// The shop as a panel, which pauses the game. Shown or not, it tells the HUD whether there is a
/// shop to go to, and opens the pack offers at the start of a fight.
class ShopPanelVM final : public BasePanelVM<ShopPanelModel> {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnInitialize() override;
  void Bind() override;
  void SetEvent() override;
  void OnShow() override;
  void OnHide() override;

  ShopModel& Shop() const { return *_prop->Shop(); }
  void SendShopEnableMessage() const;
  void ShowAppeal(const ShopAppealMessage& message);
  void ShowPremiumPackPopup();
  void ShowStarterPackPopup();

  Ref<ShopVM> _shop;
  Ref<WalletIndicator> _coin;
  Ref<WalletIndicator> _dollar;
};

}  // namespace Ravelin::InGame
