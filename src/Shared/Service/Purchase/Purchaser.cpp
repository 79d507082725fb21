/*
 * Forwards purchase requests to the platform store and keeps, in memory, the receipts that still
 * wait for confirmation. Initialize registers this object as the store's listener, and
 * OnInitialized then sets the controller pointer that IsInitialized and the product lookups depend
 * on. A delivery passes from ProcessPurchase into the pending list and on to OnPurchaseProcessing;
 * its entry stays until it is confirmed or removed. Failures found before a purchase starts and
 * those the store reports meet in ReportFailure.
 */
#include "Shared/Service/Purchase/Purchaser.h"

#include <algorithm>

#include "Platform/Services.h"

namespace Ravelin {

using enum PurchaseFailureReason;

void Purchaser::Initialize(std::vector<Platform::ProductDefinition> products, Callback<> onSuccess,
                           Callback<> onFail) {
  // Once the store is ready, a further call only answers; its product list and onFail are dropped.
  if (IsInitialized()) return onSuccess();
  _pendingProduct.clear();
  _onInitializedCb = std::move(onSuccess);
  _onInitializedFailedCb = std::move(onFail);
  Platform::Get().store.Initialize(std::move(products), this);
}

bool Purchaser::HasNetworkConnection() { return Platform::Get().store.IsReachable(); }

void Purchaser::Purchase(const std::string& productId) {
  const auto product = GetProduct(productId);
  // Before initialisation the product list is empty, so every id ends here. This also keeps the
  // null controller from being used below.
  if (!product) return ReportFailure(nullptr, {productId, Unknown});
  // The pointer refers to a local copy, so a failure handler must not keep it after it returns.
  if (!product->isAvailable) return ReportFailure(&*product, {productId, ProductUnavailable});
  if (!HasNetworkConnection())
    return ReportFailure(&*product, {productId, Unknown, "Network Error"});
  try {
    _storeController->InitiatePurchase(productId);
  } catch (const std::exception&) {
    ReportFailure(&*product, {productId, Unknown, "Unknown Error"});
  }
}

bool Purchaser::ConfirmPendingPurchase(const StoreProduct& product) {
  if (!IsInitialized() || !HasNetworkConnection()) return false;
  _storeController->ConfirmPendingPurchase(product);
  RemovePendingProduct(product);
  return true;
}

void Purchaser::RestoreGooglePlayStore(Callback<> succeededCb, Callback<> failedCb) {
  if (!IsInitialized()) return failedCb();
  // Holds its own copies of both callbacks, because the parameters end with this call.
  const auto onDone = [=](bool succeeded) { succeeded ? succeededCb() : failedCb(); };
  _storeController->RestoreTransactions({this, onDone});
}

std::optional<StoreProduct> Purchaser::GetNextPendingReceipt() const {
  if (_pendingProduct.empty()) return std::nullopt;
  return _pendingProduct.front();
}

bool Purchaser::IsPendingIapProduct(const std::string& productId) const {
  return std::ranges::count(_pendingProduct, productId, &StoreProduct::id) > 0;
}

void Purchaser::RemovePendingProduct(const StoreProduct& product) {
  // The id is copied, so a caller may pass a reference to an element of the list being erased
  // from.
  std::erase_if(_pendingProduct, [id = product.transactionId](const StoreProduct& pending) {
    return pending.transactionId == id;
  });
}

std::vector<StoreProduct> Purchaser::GetProducts() const {
  return IsInitialized() ? _storeController->Products() : std::vector<StoreProduct>();
}

std::optional<StoreProduct> Purchaser::GetProduct(const std::string& productId) const {
  const std::vector<StoreProduct> products = GetProducts();
  const auto found = std::ranges::find(products, productId, &StoreProduct::id);
  if (productId.empty() || found == products.end()) return std::nullopt;
  return *found;
}

double Purchaser::GetPrice(const std::string& productId) const {
  return GetProduct(productId).value_or(StoreProduct()).localizedPrice;
}

std::string Purchaser::GetPriceString(const std::string& productId) const {
  return GetProduct(productId).value_or(StoreProduct()).localizedPriceString;
}

std::string Purchaser::GetIsoCurrencyCode(const std::string& productId) const {
  return GetProduct(productId).value_or(StoreProduct()).isoCurrencyCode;
}

void Purchaser::OnInitialized() {
  // Must come before the loop: GetProducts returns nothing while this pointer is null.
  _storeController = &Platform::Get().store;
  for (const StoreProduct& product : GetProducts()) {
    AddPendingProduct(product);
  }
  _onInitializedCb();
}

void Purchaser::ProcessPurchase(const StoreProduct& product) {
  if (Platform::Get().store.IsDeferred(product)) return;
  // Listed before the handler runs, so the handler can already find the product among the pending
  // ones.
  AddPendingProduct(product);
  if (product.id.empty()) {
    OnPurchaseFailedWithError(nullptr, Unknown);
    OnPurchaseFailedWithDescription(&product, {"", Unknown, "UnRegistered Item Error"});
    return;
  }
  OnPurchaseProcessing(product);
}

void Purchaser::ReportFailure(const StoreProduct* product,
                              const PurchaseFailureDescription& description) {
  OnPurchaseFailedWithError(product, description.reason);
  OnPurchaseFailedWithDescription(product, description);
}

void Purchaser::AddPendingProduct(const StoreProduct& product) {
  if (!product.HasReceipt()) return;
  // A transaction delivered again replaces its old entry and moves to the back: [A, B] followed by
  // A gives [B, A].
  RemovePendingProduct(product);
  _pendingProduct.push_back(product);
}

}  // namespace Ravelin
