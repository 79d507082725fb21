#pragma once

#include <functional>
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

  void DoPurchase(const IapProductDTO& row, const ReceiptFactory& addReceipt, Callback<> onSuccess,
                  Callback<int> onFail);
  void OnDelivered(const StoreProduct& product);
  bool IsOrdered(const StoreProduct& product) const;
  void OnDeferred(const StoreProduct& product);
  void OnStoreFailed(const StoreProduct* product, PurchaseFailureReason reason);
  void GiveUpCancelWait();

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
  /// Owns the wait that follows a cancel, while it runs.
  std::optional<Scope> _restoreTimerDisposable;
  std::vector<StoreProduct> _heldDeliveries;
  bool _isHoldingDeliveries = true;
  bool _isPurchaseProcessing = false;
  /// A restore is at work on one product.
  bool _isProcessing = false;
};

}  // namespace Ravelin
