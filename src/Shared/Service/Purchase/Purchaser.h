#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Platform/Store.h"
#include "Shared/Prelude.h"

namespace Ravelin {

using Platform::PurchaseFailureDescription;
using Platform::PurchaseFailureReason;
using Platform::StoreProduct;

/// The game's thin layer over the store. It knows which purchases are pending, that is, delivered
/// or listed with a receipt and not yet confirmed. It holds no rules and saves nothing.
class Purchaser final : public Platform::StoreListener {
 public:
  void Initialize(std::vector<Platform::ProductDefinition> products, Callback<> onSuccess,
                  Callback<> onFail);
  bool IsInitialized() const { return _storeController != nullptr; }
  static bool HasNetworkConnection();

  /// The outcome comes through the callbacks below.
  void Purchase(const std::string& productId);
  /// False, and nothing changes, while the store cannot be reached.
  bool ConfirmPendingPurchase(const StoreProduct& product);
  /// Has the store deliver its open purchases again.
  void RestoreGooglePlayStore(Callback<> succeededCb, Callback<> failedCb);

  /// Oldest first.
  std::vector<StoreProduct> GetPendingProducts() const { return _pendingProduct; }
  std::optional<StoreProduct> GetNextPendingReceipt() const;
  bool IsPendingIapProduct(const std::string& productId) const;
  void RemovePendingProduct(const StoreProduct& product);

  std::vector<StoreProduct> GetProducts() const;
  std::optional<StoreProduct> GetProduct(const std::string& productId) const;
  // These are 0 or empty for an unknown product.
  double GetPrice(const std::string& productId) const;
  std::string GetPriceString(const std::string& productId) const;
  std::string GetIsoCurrencyCode(const std::string& productId) const;

  Callback<const StoreProduct&> OnPurchaseProcessing;
  Callback<const StoreProduct&> OnPurchaseDeferred;
  // Every failure raises both. The product is null when the store does not know it.
  Callback<const StoreProduct*, PurchaseFailureReason> OnPurchaseFailedWithError;
  Callback<const StoreProduct*, const PurchaseFailureDescription&> OnPurchaseFailedWithDescription;

 private:
  void OnInitialized() override;
  void OnInitializeFailed() override { _onInitializedFailedCb(); }
  void ProcessPurchase(const StoreProduct& product) override;
  void OnDeferredPurchase(const StoreProduct& product) override { OnPurchaseDeferred(product); }
  void OnPurchaseFailed(const StoreProduct& product,
                        const PurchaseFailureDescription& description) override {
    ReportFailure(&product, description);
  }

  void ReportFailure(const StoreProduct* product, const PurchaseFailureDescription& description);
  void AddPendingProduct(const StoreProduct& product);

  /// Null until the store is initialised.
  Platform::Store* _storeController = nullptr;
  /// One for each transaction.
  std::vector<StoreProduct> _pendingProduct;
  Callback<> _onInitializedCb;
  Callback<> _onInitializedFailedCb;
};

}  // namespace Ravelin
