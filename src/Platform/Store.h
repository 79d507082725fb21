#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Callback.h"
#include "Engine/Core/Ref.h"
#include "Platform/StoreProduct.h"

namespace Platform {

enum class PurchaseFailureReason { Unknown, ProductUnavailable, UserCancelled, PaymentDeclined };

/// Why a purchase came to nothing.
struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

/// A product that the game wants to sell.
struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

/// Hears the store's answers.
class StoreListener : public Engine::Lifetime {
 public:
  virtual void OnInitialized() = 0;
  virtual void OnInitializeFailed() = 0;
  /// Delivers a purchase. It stays open, and may come again, until it is confirmed.
  virtual void ProcessPurchase(const StoreProduct& product) = 0;
  /// The payment is outstanding; the delivery follows when it is made.
  virtual void OnDeferredPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product,
                                const PurchaseFailureDescription& description) = 0;
};

/// The in-app purchasing service. Its answers come on a later frame, also while the game is paused.
class Store {
 public:
  virtual ~Store() = default;

  virtual bool IsReachable() const = 0;
  /// After `OnInitialized`, the purchases that earlier runs left open are delivered.
  virtual void Initialize(std::vector<ProductDefinition> products,
                          Engine::Ref<StoreListener> listener) = 0;
  /// One with an open purchase, and a non-consumable that is owned, carry their receipts.
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual bool IsDeferred(const StoreProduct& product) const = 0;

  /// Ends in a delivery, a deferral or a failure.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
  /// Delivers the open purchases again, then tells whether the store could be asked.
  virtual void RestoreTransactions(Engine::Callback<bool> onDone) = 0;
};

}  // namespace Platform
