/*
 * Moves coins from the wallet into the model's price while the player stands in a filled circle.
 * The stay area's completion starts a payment in each frame and the end of the stay stops it. Each
 * payment lowers the price, which updates the label, then charges the wallet and tells the
 * spending effect. Reaching the last level hides the stay area, and leaving that state shows it
 * again.
 */
#include "InGame/Common/Area/PurchaseAreaVM.h"

#include "Engine/Ui/Ui.h"
#include "InGame/Common/Area/StayArea.h"
#include "InGame/Core/TimeManager.h"
#include "Shared/Service/HapticsService.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(PurchaseAreaVM);

void PurchaseAreaVM::Describe(Fields& fields) {
  fields.Required("_stayArea", _stayArea);
  fields.Required("_text", _text);
  fields.Required("_progressBar", _progressBar);
  fields("_playerBlocker", _playerBlocker);
  fields("_coinsPerSecond", _coinsPerSecond);
  _spending.Describe(fields);
}

void PurchaseAreaVM::Init(std::shared_ptr<PurchaseAreaModel> model) {
  VM::Init(std::move(model));
  _stayArea->SetEvent();
}

void PurchaseAreaVM::Bind() {
  Merge(_prop->Price().AsUnit(), _prop->IsMaxLevel().AsUnit()).Subscribe(this, [this] {
    _text->SetText(_prop->IsMaxLevel().Value() ? "MAX" : std::to_string(_prop->Price().Value()));
  });
  // After the label: the one who stands here starts the stay again, with nothing left to pay.
  _prop->IsMaxLevel().Subscribe(this, [this](bool isMax) {
    if (!isMax) return _stayArea->Show();
    _stayArea->ResetStayTimeScale();
    _stayArea->Hide();
  });
}

void PurchaseAreaVM::SetEvent() {
  _stayArea->OnComplete.Subscribe(this, [this] { StartPurchaseTimer(); });
  // The stay also ends when the stay area is deactivated, so hiding it stops the payment.
  _stayArea->OnStayEnd.Subscribe(this, [this] { _purchaseTimer.Dispose(); });
  _stayArea->StayTimeScale().Subscribe(this,
                                       [this](float fill) { _progressBar->SetFillAmount(fill); });
  // The bump is felt when a shown coin lands, not when it is paid.
  _spending.Follow(*this, OnPurchase, _stayArea,
                   {this, [] { HapticsService::I().PlayItemBump(); }});
}

void PurchaseAreaVM::StartPurchaseTimer() {
  // Speed gained during an earlier stay is not carried into this one.
  _accumulator = 0;
  _purchaseTimer.Dispose();
  _purchaseTimer = EveryFrame([this] { Pay(); });
}

void PurchaseAreaVM::Pay() {
  // What a frame pays does not shrink with its length, so the pause alone would not stop it.
  const Ref<TimeManager> time = TimeManager::Instance();
  if (Time::Delta() == 0 || (time && time->IsPaused().Value())) return;
  // Payments can speed up during a stay. At 30 coins a second and frames of 0.05 seconds, 1.5 pays
  // 1, then 1 + 1.5 pays 2, then 2 + 1.5 pays 3.
  _accumulator += Time::Delta() * static_cast<float>(_coinsPerSecond);
  if (_accumulator < 1) return;

  WalletService& wallet = WalletService::I();
  // The smallest of three limits wins: with 8 due, 5 in the wallet and a price of 3, it is 3. An
  // empty wallet gives 0, and the spending effect ignores such a payment.
  const int coins =
      _prop->CalcCoinsToSpend(std::min(static_cast<int>(_accumulator), wallet.Coin().Value()));
  // The amount is fixed before this call, because the call changes the price and, at 0, raises the
  // model's OnPurchase, whose listeners may set a new one.
  _prop->SpendCoins(coins);
  // The next frame pays as much again, plus its own share.
  _accumulator = static_cast<float>(coins);
  wallet.RemoveCoin(coins);
  OnPurchase.Emit(coins);
}

void PurchaseAreaVM::ResetStayProgress() const { _stayArea->ResetStayTimeScale(); }

void PurchaseAreaVM::BlockPlayer() const {
  if (_playerBlocker) _playerBlocker->SetActive(true);
}

void PurchaseAreaVM::UnblockPlayer() const {
  if (_playerBlocker) _playerBlocker->SetActive(false);
}

}  // namespace Ravelin::InGame
