#include "Platform/Sandbox/SandboxStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Platform/Sandbox/PurchaseSheet.h"
#include "Platform/WallClock.h"

namespace Platform {
namespace {

using Json = nlohmann::json;

std::string ReceiptOf(const StoreLedger::Transaction& transaction) {
  const Json order{{"orderId", transaction.id}, {"productId", transaction.productId}};
  const Json payload{{"json", order.dump()}, {"signature", "unsigned"}};
  return Json{{"Store", "Sandbox"}, {"TransactionID", transaction.id}, {"Payload", payload.dump()}}
      .dump();
}

/// Fills in the title and the price, if the catalogue has them.
void LookUp(const Engine::Data& catalogue, StoreProduct& product) {
  const Engine::Data* entry = catalogue["products"].Find(product.id);
  if (!entry) return;
  const Engine::Data& price = (*entry)["price"];
  product.isAvailable = true;
  product.localizedTitle = (*entry)["title"].Text();
  Engine::ReadValue(price, product.localizedPrice);
  product.localizedPriceString = catalogue["symbol"].Text() + price.Text();
  product.isoCurrencyCode = catalogue["currency"].Text();
}

}  // namespace

void SandboxStore::Initialize(std::vector<ProductDefinition> products,
                              Engine::Ref<StoreListener> listener) {
  _listener = listener;
  _responder.Answer(_script.init, [this, products = std::move(products)](bool succeeded) {
    if (!_listener) return;
    if (!succeeded || !IsReachable()) return _listener->OnInitializeFailed();
    Stock(products);
    _listener->OnInitialized();
    DeliverOpenPurchases();
    for (const Transaction& transaction : TransactionsIn(State::Deferred)) {
      AwaitPayment(transaction);
    }
  });
}

std::vector<StoreProduct> SandboxStore::Products() const {
  std::vector<StoreProduct> products = _products;
  for (const Transaction& transaction : _ledger.Transactions()) {
    const auto product = std::ranges::find(products, transaction.productId, &StoreProduct::id);
    if (product == products.end() || transaction.state == State::Deferred) continue;
    const bool isUsedUp =
        transaction.state == State::Confirmed && product->type == ProductType::Consumable;
    if (!isUsedUp) *product = WithReceipt(transaction);
  }
  return products;
}

bool SandboxStore::IsDeferred(const StoreProduct& product) const {
  return _ledger.Is(product.transactionId, State::Deferred);
}

void SandboxStore::InitiatePurchase(const std::string& productId) {
  const StoreProduct product = Find(productId);
  if (!IsForSale(product)) return Fail(product, PurchaseFailureReason::ProductUnavailable);

  const auto onAnswer = [this, product](bool isBuying) {
    if (!isBuying) return Fail(product, PurchaseFailureReason::UserCancelled);
    Pay(product);
  };
  if (_script.buyer != Buyer::Ask) return onAnswer(_script.buyer == Buyer::Buy);
  PurchaseSheet::Open(product, {_scope, onAnswer});
}

void SandboxStore::ConfirmPendingPurchase(const StoreProduct& product) {
  if (IsReachable() && _ledger.Is(product.transactionId, State::Open)) {
    _ledger.SetState(product.transactionId, State::Confirmed);
  }
}

void SandboxStore::RestoreTransactions(Engine::Callback<bool> onDone) {
  _responder.Answer(_script.restore, [this, onDone](bool succeeded) {
    if (!succeeded || !IsReachable()) return onDone(false);
    DeliverOpenPurchases();
    onDone(true);
  });
}

void SandboxStore::Stock(const std::vector<ProductDefinition>& products) {
  const Engine::Data catalogue = Engine::Content::I().Find("StoreCatalogue", ".yaml")->ReadData();
  _products.clear();
  for (const auto& [id, type] : products) {
    _products.push_back({.id = id, .type = type});
    LookUp(catalogue, _products.back());
  }
}

StoreProduct SandboxStore::Find(const std::string& productId) const {
  const auto found = std::ranges::find(_products, productId, &StoreProduct::id);
  return found != _products.end() ? *found : StoreProduct{.id = productId};
}

StoreProduct SandboxStore::WithReceipt(const Transaction& transaction) const {
  StoreProduct product = Find(transaction.productId);
  product.transactionId = transaction.id;
  product.receipt = ReceiptOf(transaction);
  return product;
}

bool SandboxStore::IsForSale(const StoreProduct& product) const {
  const bool wasBought =
      std::ranges::count(_ledger.Transactions(), product.id, &Transaction::productId) > 0;
  return product.isAvailable && (product.type == ProductType::Consumable || !wasBought);
}

void SandboxStore::Pay(const StoreProduct& product) {
  const Outcome outcome = _script.payment.Next();
  if (outcome == Outcome::Fail) return Fail(product, PurchaseFailureReason::PaymentDeclined);

  const State state = _script.defersPayments ? State::Deferred : State::Open;
  const Transaction transaction = _ledger.Add(product.id, state, _clock.LocalSeconds());
  if (outcome == Outcome::Silent) return;
  _responder.Later([this, transaction] {
    if (transaction.state == State::Open) return Deliver(transaction);
    if (_listener) _listener->OnDeferredPurchase(WithReceipt(transaction));
    AwaitPayment(transaction);
  });
}

void SandboxStore::Fail(const StoreProduct& product, PurchaseFailureReason reason) {
  _responder.Later([this, product, reason] {
    if (_listener) _listener->OnPurchaseFailed(product, {product.id, reason});
  });
}

void SandboxStore::AwaitPayment(const Transaction& transaction) {
  const auto isPaid = [this] { return !_script.defersPayments && IsReachable(); };
  Engine::Timer::When(_scope, isPaid, [this, transaction] {
    _ledger.SetState(transaction.id, State::Open);
    _responder.Later([this, transaction] { Deliver(transaction); });
  });
}

void SandboxStore::Deliver(const Transaction& transaction) {
  if (_listener && _ledger.Is(transaction.id, State::Open)) {
    _listener->ProcessPurchase(WithReceipt(transaction));
  }
}

std::vector<StoreLedger::Transaction> SandboxStore::TransactionsIn(State state) const {
  std::vector<Transaction> found = _ledger.Transactions();
  std::erase_if(found, [&](const Transaction& transaction) {
    return transaction.state != state || !Find(transaction.productId).isAvailable;
  });
  return found;
}

void SandboxStore::DeliverOpenPurchases() {
  for (const Transaction& transaction : TransactionsIn(State::Open)) {
    Deliver(transaction);
  }
}

}  // namespace Platform
