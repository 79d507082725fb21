#pragma once

#include "Platform/Sandbox/Responder.h"
#include "Platform/Sandbox/StoreLedger.h"
#include "Platform/Store.h"

namespace Platform {

class WallClock;

/// A store that charges nothing. It sells what content/StoreCatalogue.yaml lists, asks the buyer on
/// a `PurchaseSheet`, and keeps its transactions in a ledger.
class SandboxStore final : public Store {
 public:
  SandboxStore(SandboxSettings& settings, const std::filesystem::path& folder,
               const WallClock& clock)
      : _script(settings.store), _clock(clock), _ledger(folder), _responder(settings) {}

  bool IsReachable() const override { return _script.isOnline; }
  void Initialize(std::vector<ProductDefinition> products,
                  Engine::Ref<StoreListener> listener) override;
  std::vector<StoreProduct> Products() const override;
  bool IsDeferred(const StoreProduct& product) const override;
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const StoreProduct& product) override;
  void RestoreTransactions(Engine::Callback<bool> onDone) override;

  const StoreLedger& Ledger() const { return _ledger; }

 private:
  using State = StoreLedger::State;
  using Transaction = StoreLedger::Transaction;

  void Stock(const std::vector<ProductDefinition>& products);
  StoreProduct Find(const std::string& productId) const;
  StoreProduct WithReceipt(const Transaction& transaction) const;
  /// A non-consumable is sold once, also while its payment is outstanding.
  bool IsForSale(const StoreProduct& product) const;
  void Pay(const StoreProduct& product);
  void Fail(const StoreProduct& product, PurchaseFailureReason reason);
  void AwaitPayment(const Transaction& transaction);
  void Deliver(const Transaction& transaction);
  /// Those in the state, of the products in stock.
  std::vector<Transaction> TransactionsIn(State state) const;
  void DeliverOpenPurchases();

  SandboxSettings::StoreScript& _script;
  const WallClock& _clock;
  StoreLedger _ledger;
  std::vector<StoreProduct> _products;
  Engine::Ref<StoreListener> _listener;
  Responder _responder;
  Engine::Scope _scope;
};

}  // namespace Platform
