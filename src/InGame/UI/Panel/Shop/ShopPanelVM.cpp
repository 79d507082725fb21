/*
 * Ties the shop's content, the wallet and the unlock state to the panel, and opens pack offers on
 * request. Bind keeps the amounts current and publishes whether the shop can be entered. An appeal
 * message goes through ShowAppeal to one of two popups, whose buy buttons call the model.
 * Purchases get a callback that hides the popup, so the press itself does not do so here.
 */
#include "InGame/UI/Panel/Shop/ShopPanelVM.h"

#include "InGame/Core/TimeManager.h"
#include "InGame/UI/Panel/Shop/ShopMessages.h"
#include "InGame/UI/Popup/PopupManager.h"
#include "InGame/UI/Popup/Shop/PremiumPackPopup.h"
#include "InGame/UI/Popup/Shop/StarterPackPopup.h"
#include "InGame/UI/WalletIndicator.h"
#include "Shared/OutGame/Shop/ShopVM.h"
#include "Shared/Service/Shop/PackPopupCoolDownService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Service/Shop/StarterPackService.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

namespace {

/// None when the pack is gone, or the player has asked not to see it for now.
template <class TPopup>
Ref<TPopup> CreateOffer(const ShopModel::Offer& pack) {
  // The pack is tested first, because its shop id is needed for the cool-down check.
  if (!pack || PackPopupCoolDownService::I().HasCoolDown(pack->ShopId())) return nullptr;
  return PopupManager::Instance()->Create<TPopup>();
}

// Holds the popup for later, so that the purchase can hide it on success without the panel keeping
// a reference.
Callback<> Closing(const Ref<PackPopup>& popup) {
  return {popup, [popup] { popup->Hide(); }};
}

}  // namespace

REGISTER_COMPONENT(ShopPanelVM);

void ShopPanelVM::Describe(Fields& fields) {
  BasePanelVM::Describe(fields);
  fields.Required("_shop", _shop);
  fields.Required("_coin", _coin);
  fields.Required("_dollar", _dollar);
}

void ShopPanelVM::OnInitialize() { _shop->Init(_prop->Shop()); }

void ShopPanelVM::Bind() {
  WalletService::I().Coin().Subscribe(this, [this](int coins) { _coin->SetAmount(coins); });
  WalletService::I().Dollar().Subscribe(this, [this](int dollars) { _dollar->SetAmount(dollars); });
  ShopService::I().IsUnlock().Subscribe(this, [this](bool isUnlocked) {
    // Loaded before the message is sent, because the message also depends on the number of items.
    if (isUnlocked) Shop().Load();
    SendShopEnableMessage();
  });
  // Items may come or go after the unlock, so each change of the count publishes the state again.
  Shop().Datas().OnCountChanged().Subscribe(this, [this] { SendShopEnableMessage(); });
  // The first value is skipped, so only a later one that reaches zero or less removes the starter
  // pack.
  StarterPackService::I().RemainTime().Skip(1).Subscribe(this, [this](std::int64_t seconds) {
    if (seconds <= 0) Shop().RemoveStarterPack();
  });
}

void ShopPanelVM::SetEvent() {
  BasePanelVM::SetEvent();
  Bus::Receive<ShopAppealMessage>().Subscribe(
      this, [this](const ShopAppealMessage& message) { ShowAppeal(message); });
}

void ShopPanelVM::OnShow() {
  TimeManager::Instance()->Pause();
  Shop().UpdateStageProgressPack();
  Shop().UpdateAdShop();
}

void ShopPanelVM::OnHide() { TimeManager::Instance()->Resume(); }

void ShopPanelVM::SendShopEnableMessage() const {
  // Both conditions must hold: an unlocked shop with 0 items sends false, and so does a locked
  // shop with 3.
  Bus::Publish(
      ShopEnableMessage{ShopService::I().IsUnlock().Value() && Shop().Datas().Count() > 0});
}

void ShopPanelVM::ShowAppeal(const ShopAppealMessage& message) {
  // One type comes back, so at most one popup opens for a message. With None neither does.
  const auto type = ShopPanelModel::GetAppealType(message.StageId, message.Wave);
  if (type == ShopAppealPopupType::StarterPack) ShowStarterPackPopup();
  if (type == ShopAppealPopupType::PremiumPack) ShowPremiumPackPopup();
}

void ShopPanelVM::ShowPremiumPackPopup() {
  const ShopModel::Offer& pack = Shop().PremiumPackData().Value();
  const auto popup = CreateOffer<PremiumPackPopup>(pack);
  // Also the guard for the pack: CreateOffer returns null for an empty offer, so the pack can be
  // dereferenced below.
  if (!popup) return;
  // The limited offer is passed on as it is, since it may be empty. Only the permanent pack has
  // been checked.
  popup->Init(*pack, Shop().LimitedPremiumPackData().Value(), Shop().PremiumPackCoinBonusRate(),
              Shop().LimitedPremiumPackTerm());
  const Callback<> close = Closing(popup);
  popup->OnClickBuyForever().Subscribe(this, [this, close] { _prop->BuyPremiumPack(close); });
  // Both buttons share the same closing callback, so either purchase hides the popup.
  popup->OnClickLimited().Subscribe(this, [this, close] { _prop->BuyLimitedPremiumPack(close); });
  popup->Show();
}

void ShopPanelVM::ShowStarterPackPopup() {
  const auto popup = CreateOffer<StarterPackPopup>(Shop().StarterPackData());
  if (!popup) return;
  popup->Init(*Shop().StarterPackData());
  // The handler buys through the model, which looks the starter pack up again at the press and
  // does nothing if it has been removed by then.
  popup->OnClickBuy().Subscribe(this,
                                [this, close = Closing(popup)] { _prop->BuyStarterPack(close); });
  popup->Show();
}

}  // namespace Ravelin::InGame
