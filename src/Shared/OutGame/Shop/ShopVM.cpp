/*
 * Connects the shop's list to ShopModel. Bind turns changes in the model and the wallet into calls
 * on the list, SetEvent sends taps the other way into Buy, and the outcome comes back through the
 * same bindings. Rewards travel as bus messages rather than through the list. Input is switched
 * off when a purchase or a video starts and back on when it ends.
 */
#include "Shared/OutGame/Shop/ShopVM.h"

#include "Shared/OutGame/Shop/Scroll/ShopGridCellView.h"
#include "Shared/OutGame/Shop/Scroll/ShopScrollView.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/Shop/PurchaserShopService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/UI/Popup/QMPopupManager.h"
#include "Shared/UI/Popup/ShopConfirmPurchaseResultPopup.h"

namespace Ravelin {

REGISTER_COMPONENT(ShopVM);

void ShopVM::Describe(Fields& fields) { fields.Required("_scrollView", _scrollView); }

void ShopVM::Init(std::shared_ptr<ShopModel> model) {
  // Covers what the model already holds; Bind handles entries added later. The entries have to be
  // read first, as the next line moves the model away.
  _scrollView->AddCells(model->Datas().Items());
  VM::Init(std::move(model));
}

void ShopVM::Bind() {
  BindPremiumPack();
  _prop->Datas().OnAdd().Subscribe(this, [this](const ShopData& data) {
    _scrollView->AddCell(data);
    // The counts may have been announced before this cell existed, so it gets its state here.
    if (data.CostType == ShopCostType::Ad) UpdateAdShopCell(data.Type);
  });
  _prop->Datas().OnRemove().Subscribe(
      this, [this](const ShopData& data) { _scrollView->RemoveCell(data.ShopId()); });
  _prop->IsLoading().Subscribe(this, [this](bool isLoading) { SetLoading(isLoading); });
  _prop->RemainAdCoinCount().Subscribe(this, [this] { UpdateAdShopCell(RewardType::Coin); });
  _prop->RemainAdDollarCount().Subscribe(this, [this] { UpdateAdShopCell(RewardType::Dollar); });
  WalletService::I().Dollar().Subscribe(
      this, [this](int dollars) { _scrollView->UpdateCoinCells(dollars); });
  _prop->UnlockStageProgressPackIds().Subscribe(
      this, [this](const std::vector<int>& ids) { _scrollView->UpdateStageProgressPack(ids); });
}

void ShopVM::BindPremiumPack() {
  _prop->PremiumPackData().Subscribe(this, [this](const ShopModel::Offer& pack) {
    if (!pack) return _scrollView->RemovePremiumPackCell();
    // The limited offer, the rate and the term are read here, not watched, so the model must set
    // them before the pack.
    _scrollView->AddPremiumPackCell(*pack, _prop->LimitedPremiumPackData().Value(),
                                    _prop->PremiumPackCoinBonusRate(),
                                    _prop->LimitedPremiumPackTerm());
  });
  // The card reads the first value when it is built, so it is skipped. Later ones switch the
  // second button off unread: once there is a card, the model only clears the offer.
  _prop->LimitedPremiumPackData().Skip(1).Subscribe(
      this, [this] { _scrollView->DisableLimitedPremiumPack(); });
}

void ShopVM::SetEvent() {
  _scrollView->OnClickBuy().Subscribe(this, [this](const ShopData& data) { Buy(data); });
  Bus::Receive<PurchaseShopApplyMessage>().Subscribe(
      this, [](const PurchaseShopApplyMessage& message) {
        if (message.IsShowConfirm) return ShowConfirmPurchaseResultPopup(message.Rewards);
        Bus::Publish(RewardApplyMessage{message.Rewards});
      });
}

void ShopVM::SetLoading(bool isLoading) const {
  if (const auto popups = QMPopupManager::Instance()) {
    isLoading ? popups->ShowLoading() : popups->HideLoading();
  }
  _scrollView->SetInput(!isLoading);
}

void ShopVM::Buy(const ShopData& data) {
  switch (data.CostType) {
    case ShopCostType::Purchase:
      return _prop->BuyWithPurchase(data, nullptr);
    case ShopCostType::Ad:
      return WatchVideoFor(data);
    case ShopCostType::Dollar:
      return _prop->BuyWithDollar(data);
    case ShopCostType::Free:
    case ShopCostType::Daily:
      return;  // The shop gives nothing away.
  }
}

void ShopVM::WatchVideoFor(const ShopData& data) {
  // Shared by both endings of the video. A tile with no videos left stays off, as it keeps its own
  // verdict.
  const auto resumeInput = [this] { _scrollView->SetInput(true); };
  const auto onWatched = [=, this] {
    _prop->BuyWithAd(data);
    resumeInput();
  };
  _scrollView->SetInput(false);
  AdService::I().ShowRewardVideoAd({this, onWatched}, {this, resumeInput}, nullptr);
}

void ShopVM::UpdateAdShopCell(RewardType type) {
  const bool isCoin = type == RewardType::Coin;
  const Ref<ShopGridCellView> cell =
      isCoin ? _scrollView->AdCoinCell() : _scrollView->AdDollarCell();
  // The type is checked because the choice above takes anything but coins for dollars.
  if (!cell || (!isCoin && type != RewardType::Dollar)) return;
  const auto& remaining = isCoin ? _prop->RemainAdCoinCount() : _prop->RemainAdDollarCount();
  // At zero videos the cell counts down to the reset, then refreshes the model, whose notification
  // leads back here with new counts.
  cell->SetRemainAdCount(remaining.Value(), _prop->AdShopResetRemainTime(),
                         {this, [this] { _prop->UpdateAdShop(); }});
}

void ShopVM::ShowConfirmPurchaseResultPopup(const std::vector<RewardData>& rewards) {
  const auto popups = QMPopupManager::Instance();
  if (!popups) return;
  const auto popup = popups->Create<ShopConfirmPurchaseResultPopup>(
      Popup::ShopConfirmPurchaseResultPopup, /*wallet=*/false);
  if (!popup) return;
  // Hooked up before the popup is shown, so its closing can't be missed; the rewards are copied,
  // as the closing may come long after this call.
  popup->CloseEvent.Add({popup, [rewards] { Bus::Publish(RewardApplyMessage{rewards}); }});
  popup->Init(/*isPurchase=*/true);
  popup->Show();
}

}  // namespace Ravelin
