#pragma once

#include <functional>
#include <list>
#include <optional>
#include <vector>

#include "Shared/Database/Game/ShopRows.h"
#include "Shared/Service/Purchase/PurchaseStatus.h"
#include "Shared/Service/Purchase/Purchaser.h"

namespace Ravelin {

/// Runs every real-money purchase and restore: it keeps the receipt ledger, has each paid product
/// granted once, and confirms it to the store. Failures are a `PurchaseStatus`, or `kNotBought`.
class PurchaseService : public Singleton<PurchaseService> {
 public:
  /// Answers whether the player now has the product.
  using Grant = std::function<bool(const IapProductDTO&)>;
  /// Writes the receipt row of a new purchase, and answers with its id.
  using ReceiptFactory = std::function<int()>;

  /// The failure code of a purchase that was cancelled, declined or refused.
  static constexpr int kNotBought = 0;

  /// Ends when the store has started or failed to. What it delivers is held back until
  /// `ReleaseDeliveries`, as a grant needs services that start later.
  Task InitPurchaseSDK(Grant onApplyPurchase);
  void ReleaseDeliveries();
  void Init(Callback<> onSuccess, Callback<> onFail);

  /// A deferred purchase succeeds at once, and again when it is paid and granted.
  void Purchase(const IapProductDTO* row, Callback<> onSuccess, Callback<int> onFail);
  void Purchase(const IapProductDTO* row, ReceiptFactory addReceipt, Callback<> onSuccess,
                Callback<int> onFail);
  bool IsPurchaseProcessing() const { return _isPurchaseProcessing; }

  /// Grants everything pending, and succeeds only if all of it could be granted.
  void RestorePurchases(Callback<> onSuccess, Callback<int> onFail);
  void RestoreNextPendingReceipt(Callback<> onSuccess, Callback<int> onFail);
  void OnRestoreProcessing(const StoreProduct& product, Callback<> onSuccess, Callback<int> onFail);

  bool IsPendingIapProduct(const IapProductDTO* row) const;
  std::optional<StoreProduct> GetNextPendingReceipt() const {
    return _purchaser.GetNextPendingReceipt();
  }
  bool HasPendingReceipt() const { return GetNextPendingReceipt().has_value(); }

  float GetPrice(const IapProductDTO* row) const;
  std::string GetPriceString(const IapProductDTO* row) const;
  /// Such as 120JPY, and "0" while the store does not know the product.
  std::string GetPriceStringWithIsoCurrencyCode(const IapProductDTO* row) const;

 private:
  /// A purchase that waits for its delivery.
  struct Order {
    std::string productId;
    int receiptId = 0;
    Callback<> onSuccess;
    Callback<int> onFail;
  };

  /// A cancelled purchase, whose payment may yet come for a short while.
  struct CancelWait {
    Order order;
    /// Owns the wait's timer and the answer of its restore.
    Scope restoreTimerDisposable;
  };

  void DoPurchase(const IapProductDTO& row, const ReceiptFactory& addReceipt, Callback<> onSuccess,
                  Callback<int> onFail);
  void OnDelivered(const StoreProduct& product);
  bool IsOrdered(const StoreProduct& product) const { return _order && IsFor(*_order, product); }
  static bool IsFor(const Order& order, const StoreProduct& product);
  void OnDeferred(const StoreProduct& product);
  void OnStoreFailed(const StoreProduct* product, PurchaseFailureReason reason);
  /// Ends the wait of a purchase, if it runs, with no answer.
  void EndCancelWait(int receiptId);
  void GiveUpCancelWait(int receiptId);

  Task OnPurchaseProcessing(StoreProduct product, Order order);
  Task Restore(StoreProduct product, int receiptId, Callback<> onSuccess, Callback<int> onFail);
  /// Grants on the next frame, confirms, and records the result. True if it was granted.
  TaskOf<bool> Settle(StoreProduct product, int receiptId, PurchaseStatus statusIfGranted);
  bool ApplyReward(const StoreProduct& product) const;

  Purchaser _purchaser;
  Grant _onApplyPurchase;
  /// The latest purchase, until it is delivered. It stays after a reported cancel or failure: a
  /// payment that went through after all has no other receipt row to go to.
  std::optional<Order> _order;
  /// The waits that follow cancels, while they run. A later purchase leaves them running.
  std::list<CancelWait> _cancelWaits;
  std::vector<StoreProduct> _heldDeliveries;
  bool _isHoldingDeliveries = true;
  bool _isPurchaseProcessing = false;
  /// Counts the calls of `Purchase`, so that only the latest one's answer ends its processing.
  int _purchaseCalls = 0;
  /// A restore is at work on one product.
  bool _isProcessing = false;
};

}  // namespace Ravelin
