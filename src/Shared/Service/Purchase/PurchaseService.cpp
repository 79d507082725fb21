/*
 * Takes a purchase from its order, through the store's delivery, to a grant, a confirmation and a
 * final receipt status. Deliveries enter at OnDelivered, which gives them to the current order, to
 * a cancelled order still in its wait, or to the restore path. Purchases and restores meet in
 * Settle, where the reward is applied. Deliveries are held from the start, so InitPurchaseSDK has
 * to be followed by ReleaseDeliveries before they are handled.
 */
#include "Shared/Service/Purchase/PurchaseService.h"

#include <algorithm>

#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/Purchase/IapProductService.h"
#include "Shared/Service/Purchase/PlayerReceiptService.h"

namespace Ravelin {

namespace {

using Platform::ProductDefinition;
using Platform::ProductType;

/// A store may report a cancel for a payment that went through, so its delivery gets this long.
constexpr double kCancelWaitSeconds = 3;

// Failure callbacks carry an int, so that kNotBought, 0, can stand beside these codes, which start
// at 100.
int Code(PurchaseStatus status) { return static_cast<int>(status); }

std::vector<ProductDefinition> ListProducts() {
  std::vector<ProductDefinition> products;
  for (const IapProductDTO& row : IapProductService::I().GetIapProducts()) {
    const auto type = IapProductService::GetProductType(&row);
    // The first row of a product id wins. Later rows with that id, and rows without a readable
    // type, are not registered with the store.
    const bool isRepeated = std::ranges::count(products, row.ProductId, &ProductDefinition::id) > 0;
    if (type && !isRepeated) products.push_back({row.ProductId, *type});
  }
  return products;
}

}  // namespace

Task PurchaseService::InitPurchaseSDK(Grant onApplyPurchase) {
  _onApplyPurchase = std::move(onApplyPurchase);
  // Success and failure both resume the wait, so start-up goes on even when the store is
  // unavailable.
  co_await Wait([this](Scope& wait, Resumer resume) { Init({wait, resume}, {wait, resume}); });
}

void PurchaseService::ReleaseDeliveries() {
  // The flag must fall first, or OnDelivered would put the products straight back on the list. The
  // exchange empties the list before the walk, so the loop runs over its own copy.
  _isHoldingDeliveries = false;
  for (const StoreProduct& product : std::exchange(_heldDeliveries, {})) {
    OnDelivered(product);
  }
}

void PurchaseService::Init(Callback<> onSuccess, Callback<> onFail) {
  if (_purchaser.IsInitialized()) return onSuccess();
  // The handlers are in place before the store starts, so that a delivery made during
  // initialization finds them.
  _purchaser.OnPurchaseProcessing = {this, std::bind_front(&PurchaseService::OnDelivered, this)};
  _purchaser.OnPurchaseDeferred = {this, std::bind_front(&PurchaseService::OnDeferred, this)};
  _purchaser.OnPurchaseFailedWithError = {this,
                                          std::bind_front(&PurchaseService::OnStoreFailed, this)};
  _purchaser.Initialize(ListProducts(), std::move(onSuccess), std::move(onFail));
}

void PurchaseService::Purchase(const IapProductDTO* row, Callback<> onSuccess,
                               Callback<int> onFail) {
  // The row may be null here, but the factory runs only after the other overload has refused a
  // null row.
  const auto addReceipt = [row] { return PlayerReceiptService::I().AddPlayerReceipt(*row); };
  Purchase(row, addReceipt, std::move(onSuccess), std::move(onFail));
}

void PurchaseService::Purchase(const IapProductDTO* row, ReceiptFactory addReceipt,
                               Callback<> onSuccess, Callback<int> onFail) {
  if (!row) return onFail(Code(PurchaseStatus::FailedEntityIsNull));
  _isPurchaseProcessing = true;
  // If call 2 begins before call 1 has answered, the late answer of call 1 finds the counter at 2
  // and leaves the processing flag to call 2. Both callers still get their own answers.
  const int call = ++_purchaseCalls;
  const auto settle = [this, call] {
    if (call == _purchaseCalls) _isPurchaseProcessing = false;
  };
  const auto succeed = [settle, onSuccess] {
    settle();
    onSuccess();
  };
  const auto fail = [settle, onFail](int code) {
    settle();
    onFail(code);
  };
  Init({this, [=, this] { DoPurchase(*row, addReceipt, {this, succeed}, {this, fail}); }},
       {this, [fail] { fail(Code(PurchaseStatus::FailedInitPurchaser)); }});
}

void PurchaseService::DoPurchase(const IapProductDTO& row, const ReceiptFactory& addReceipt,
                                 Callback<> onSuccess, Callback<int> onFail) {
  // The refusals come before addReceipt, so an attempt that never reaches the store leaves no row
  // in the ledger.
  if (!Purchaser::HasNetworkConnection()) return onFail(Code(PurchaseStatus::FailedNetworkError));
  if (!addReceipt) return onFail(Code(PurchaseStatus::FailedAddPlayerReceiptFuncNull));
  if (IsPendingIapProduct(&row)) return onFail(Code(PurchaseStatus::FailedPendingItemId));
  // The order is set before the store is asked, so that an answer during the call already finds
  // it. It replaces the previous order, while a cancelled one lives on as a copy in its wait.
  _order = Order{row.ProductId, addReceipt(), std::move(onSuccess), std::move(onFail)};
  _purchaser.Purchase(row.ProductId);
}

void PurchaseService::OnDelivered(const StoreProduct& product) {
  if (_isHoldingDeliveries) return _heldDeliveries.push_back(product);
  if (IsOrdered(product)) {
    // Taking the order out before the grant keeps a second delivery from matching it while the
    // first is being settled.
    const Order order = *std::exchange(_order, std::nullopt);
    // A payment after a reported cancel ends the wait, or its timer would report a failure as
    // well.
    EndCancelWait(order.receiptId);
    Run(OnPurchaseProcessing(product, order));
    return;
  }
  // A purchase cancelled before the latest one began may still be paid while its wait runs.
  const auto isItsPayment = [&](const CancelWait& wait) { return IsFor(wait.order, product); };
  const auto wait = std::ranges::find_if(_cancelWaits, isItsPayment);
  if (wait == _cancelWaits.end()) return OnRestoreProcessing(product, nullptr, nullptr);
  // Copied before the erase, which destroys the order within the wait.
  const Order order = wait->order;
  _cancelWaits.erase(wait);
  Run(OnPurchaseProcessing(product, order));
}

bool PurchaseService::IsFor(const Order& order, const StoreProduct& product) {
  // An earlier purchase of the same product is told apart by having a row of its own.
  const PlayerReceiptService& receipts = PlayerReceiptService::I();
  // Suppose the order is on row 7. A delivery whose transaction is already on row 5, or is
  // granted, belongs to an earlier purchase, even though the product is the same.
  return order.productId == product.id && !receipts.IsGranted(product) &&
         !receipts.IsOnOtherReceipt(product, order.receiptId);
}

void PurchaseService::OnDeferred(const StoreProduct& product) {
  if (!IsOrdered(product)) return;
  PlayerReceiptService::I().UpdatePlayerReceipt(_order->receiptId, PurchaseStatus::Deferred,
                                                &product);
  // The order stays in place after this answer, so that the later payment finds its row and
  // callbacks.
  _order->onSuccess();
}

void PurchaseService::OnStoreFailed(const StoreProduct* product, PurchaseFailureReason reason) {
  if (!_order) return;
  const bool isCancelled = reason == PurchaseFailureReason::UserCancelled;
  const auto status = isCancelled ? PurchaseStatus::Cancelled : PurchaseStatus::StoreFailed;
  PlayerReceiptService::I().UpdatePlayerReceipt(_order->receiptId, status, product);
  // A refusal is answered at once, whereas the answer to a cancel is held back for the wait below.
  if (!isCancelled) return _order->onFail(kNotBought);

  // Should the store report the cancel twice, the purchase still hears of it once.
  EndCancelWait(_order->receiptId);
  // A list keeps its elements in place, so this scope stays valid while other waits come and go.
  Scope& wait = _cancelWaits.emplace_back(*_order).restoreTimerDisposable;
  // On real time, as the shop pauses the game.
  const auto giveUp = [this, receiptId = _order->receiptId] { GiveUpCancelWait(receiptId); };
  Engine::Timer::After(wait, kCancelWaitSeconds, giveUp, Clock::Real);
  // The timer and the restore share one handler. Whichever calls first removes the wait, and a
  // second call finds nothing to answer.
  _purchaser.RestoreGooglePlayStore(nullptr, {wait, giveUp});
}

void PurchaseService::EndCancelWait(int receiptId) {
  const auto isItsWait = [receiptId](const CancelWait& wait) {
    return wait.order.receiptId == receiptId;
  };
  std::erase_if(_cancelWaits, isItsWait);
}

void PurchaseService::GiveUpCancelWait(int receiptId) {
  const auto wait = std::ranges::find(_cancelWaits, receiptId,
                                      [](const CancelWait& each) { return each.order.receiptId; });
  if (wait == _cancelWaits.end()) return;
  // The callback is copied out and the wait erased before the call, so a handler that starts
  // another purchase meets a list without this wait.
  const Callback<int> onFail = wait->order.onFail;
  _cancelWaits.erase(wait);
  onFail(kNotBought);
}

// Product and order are taken by value, as the coroutine outlives the caller's references when it
// suspends.
Task PurchaseService::OnPurchaseProcessing(StoreProduct product, Order order) {
  if (co_await Settle(product, order.receiptId, PurchaseStatus::Completed)) {
    order.onSuccess();
  } else {
    order.onFail(Code(PurchaseStatus::RestoreRewardFailed));
  }
}

void PurchaseService::RestorePurchases(Callback<> onSuccess, Callback<int> onFail) {
  Init({this, [=, this] { RestoreNextPendingReceipt(onSuccess, onFail); }},
       {this, [onFail] { onFail(Code(PurchaseStatus::FailedInitPurchaser)); }});
}

void PurchaseService::RestoreNextPendingReceipt(Callback<> onSuccess, Callback<int> onFail) {
  const auto product = GetNextPendingReceipt();
  // This ends the walk. Settle takes its product off the pending list, so each round leaves fewer
  // to visit.
  if (!product) return onSuccess();
  OnRestoreProcessing(*product, std::move(onSuccess), std::move(onFail));
}

void PurchaseService::OnRestoreProcessing(const StoreProduct& product, Callback<> onSuccess,
                                          Callback<int> onFail) {
  // One restore runs at a time. A second would walk the same pending list while the first is
  // suspended.
  if (_isProcessing) return onFail(Code(PurchaseStatus::RestorePending));
  PlayerReceiptService& receipts = PlayerReceiptService::I();
  const bool isConsumable = product.type == ProductType::Consumable;
  // The ledger check keeps a consumable from being granted twice for one transaction. A
  // non-consumable goes on to the grant again, which answers whether the player has it.
  if (isConsumable && receipts.IsGranted(product)) {
    // Only its confirmation was lost. Should that fail again, the walk must still get past it.
    _purchaser.RemovePendingProduct(product);
    _purchaser.ConfirmPendingPurchase(product);
    return RestoreNextPendingReceipt(std::move(onSuccess), std::move(onFail));
  }

  const int receiptId = receipts.GetPendingPlayerReceiptId(product);
  if (receiptId == 0 && isConsumable) {
    _purchaser.ConfirmPendingPurchase(product);
    return onFail(Code(PurchaseStatus::RestoreFailFetchPendingPlayerReceipt));
  }
  // A non-consumable may arrive here with id 0, for example without a transaction id. It is still
  // granted, but no row records it.
  Run(Restore(product, receiptId, std::move(onSuccess), std::move(onFail)));
}

Task PurchaseService::Restore(StoreProduct product, int receiptId, Callback<> onSuccess,
                              Callback<int> onFail) {
  _isProcessing = true;
  const bool isGranted = co_await Settle(product, receiptId, PurchaseStatus::Restored);
  // Cleared before the walk goes on, or the next product would be refused with RestorePending.
  _isProcessing = false;
  if (!isGranted) {
    // A failure does not stop the walk but turns its final success into a failure. If the second
    // of three products is not granted, the third is still tried, and the caller then hears
    // RestoreRewardFailed once.
    onSuccess = {this, [onFail] { onFail(Code(PurchaseStatus::RestoreRewardFailed)); }};
  }
  RestoreNextPendingReceipt(onSuccess, onFail);
}

TaskOf<bool> PurchaseService::Settle(StoreProduct product, int receiptId,
                                     PurchaseStatus statusIfGranted) {
  // Taken off the list before the suspension, so that a walk starting in the meantime does not
  // pick up the same product.
  _purchaser.RemovePendingProduct(product);
  co_await NextFrame();
  AnalyticsService::I().SendInAppPurchaseReceipt(product);
  const bool isGranted = ApplyReward(product);
  _purchaser.ConfirmPendingPurchase(product);
  // A purchase passes Completed and a restore passes Restored, the two statuses that IsGranted
  // counts as paid. A refused grant is recorded as neither, so its transaction is not taken for a
  // granted one.
  const auto status = isGranted ? statusIfGranted : PurchaseStatus::RestoreRewardFailed;
  PlayerReceiptService::I().UpdatePlayerReceipt(receiptId, status, &product);
  co_return isGranted;
}

bool PurchaseService::ApplyReward(const StoreProduct& product) const {
  const IapProductDTO* row = IapProductService::I().GetIapProductByProductId(product.id);
  const auto type = IapProductService::GetProductType(row);
  const bool isSold = type == ProductType::Consumable || type == ProductType::NonConsumable;
  // The order of the tests matters: an unknown product has no type and so is not sold, which stops
  // the evaluation before the null row is dereferenced.
  return isSold && _onApplyPurchase && _onApplyPurchase(*row);
}

bool PurchaseService::IsPendingIapProduct(const IapProductDTO* row) const {
  return row && _purchaser.IsPendingIapProduct(row->ProductId);
}

float PurchaseService::GetPrice(const IapProductDTO* row) const {
  // A null row becomes an empty id, and the purchaser decides what that costs.
  return static_cast<float>(_purchaser.GetPrice(IapProductService::GetProductId(row)));
}

std::string PurchaseService::GetPriceString(const IapProductDTO* row) const {
  return _purchaser.GetPriceString(IapProductService::GetProductId(row));
}

std::string PurchaseService::GetPriceStringWithIsoCurrencyCode(const IapProductDTO* row) const {
  // The row is read directly below, so null has to end here.
  if (!row) return "";
  return fmt::format("{0}{1}", _purchaser.GetPrice(row->ProductId),
                     _purchaser.GetIsoCurrencyCode(row->ProductId));
}

}  // namespace Ravelin
