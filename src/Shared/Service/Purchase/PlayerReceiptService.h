#pragma once

#include "Platform/StoreProduct.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/Purchase/PurchaseStatus.h"

namespace Ravelin {

/// The ledger of purchases, begun and restored. Operations answer with a row's id, or 0 for none.
class PlayerReceiptService : public Singleton<PlayerReceiptService> {
 public:
  /// For a purchase that is being started.
  int AddPlayerReceipt(const IapProductDTO& entity);
  /// For a restored non-consumable that has no row.
  int AddPlayerReceipt(const Platform::StoreProduct& product);
  /// The row that a delivery from the store belongs to: its own, else the oldest that a purchase of
  /// the product left open, else a new one if the product is no consumable.
  int GetPendingPlayerReceiptId(const Platform::StoreProduct& product);
  /// With a product, also takes over its transaction and receipt.
  int UpdatePlayerReceipt(int id, PurchaseStatus status, const Platform::StoreProduct* product);

  /// Whether the product's transaction is recorded as completed or restored.
  bool IsGranted(const Platform::StoreProduct& product) const;
  /// Whether the product's transaction is recorded on a row other than `id`.
  bool IsOnOtherReceipt(const Platform::StoreProduct& product, int id) const;
  bool IsPurchaseEver() const;
  /// Lists the rows in the log, without their receipts.
  void DumpPlayerReceipt() const;

 private:
  int AddRow(const IapProductDTO& entity, PurchaseStatus status,
             const Platform::StoreProduct& product);

  PlayerReceiptDAO& _receipts = DBModel::I().Player.PlayerReceipt;
};

}  // namespace Ravelin
