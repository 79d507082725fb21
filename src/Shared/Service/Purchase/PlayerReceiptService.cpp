/*
 * Records purchases as rows that move from one status to another, and matches store deliveries to
 * them by product and transaction. New rows and updates both pass through Stamp and are saved at
 * once. PurchaseService relies on the matching to tell a new payment from one that was already
 * granted.
 */
#include "Shared/Service/Purchase/PlayerReceiptService.h"

#include "Engine/Core/Log.h"
#include "Shared/Service/Purchase/IapProductService.h"
#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

namespace {

bool Is(const PlayerReceiptDTO& row, PurchaseStatus status) {
  return row.Status == static_cast<int>(status);
}

bool IsPaid(const PlayerReceiptDTO& row) {
  return Is(row, PurchaseStatus::Completed) || Is(row, PurchaseStatus::Restored);
}

// Without a product the row keeps the transaction and receipt it had, so a status can change
// without losing them.
void Stamp(PlayerReceiptDTO& row, PurchaseStatus status, const Platform::StoreProduct* product) {
  // An empty text is stored as "0", so a product without a transaction id does not match the rows
  // stamped here.
  const auto orZero = [](const std::string& text) { return text.empty() ? "0" : text; };
  row.Status = static_cast<int>(status);
  row.UpdatedDate = QMTimeUtil::GetTimeStr(QMTimeUtil::GetNow());
  if (!product) return;
  row.TransactionId = orZero(product->transactionId);
  row.Receipt = orZero(product->receipt);
}

}  // namespace

int PlayerReceiptService::AddPlayerReceipt(const IapProductDTO& entity) {
  return AddRow(entity, PurchaseStatus::Init, {});
}

int PlayerReceiptService::AddPlayerReceipt(const Platform::StoreProduct& product) {
  const IapProductDTO* entity = IapProductService::I().GetIapProductByProductId(product.id);
  // A consumable gets no row from a delivery alone. It needs one that a purchase left open, or the
  // answer is 0.
  if (!entity || product.type != Platform::ProductType::NonConsumable) return 0;
  return AddRow(*entity, product.HasReceipt() ? PurchaseStatus::Processing : PurchaseStatus::Init,
                product);
}

int PlayerReceiptService::GetPendingPlayerReceiptId(const Platform::StoreProduct& product) {
  // Without a transaction id a delivery cannot be told from others of the same product, so it gets
  // no row.
  if (product.transactionId.empty()) return 0;
  // The delivery's own row is sought first. Were open rows tried first, a repeated delivery of a
  // transaction on row 5 could take over row 6, which waits for another payment of the same
  // product.
  const auto* own = _receipts.Find([&](const auto& row) {
    return Is(row, PurchaseStatus::Processing) && row.ProductId == product.id &&
           row.TransactionId == product.transactionId;
  });
  if (own) return own->Id;

  const auto* open = _receipts.Find([&](const auto& row) {
    return (Is(row, PurchaseStatus::Deferred) || Is(row, PurchaseStatus::Init)) &&
           row.ProductId == product.id;
  });
  if (!open) return AddPlayerReceipt(product);
  // Moving the row to Processing with its transaction lets a repeat of this delivery find it by
  // the search above. Without a receipt the row stays open.
  if (product.HasReceipt()) UpdatePlayerReceipt(open->Id, PurchaseStatus::Processing, &product);
  return open->Id;
}

int PlayerReceiptService::UpdatePlayerReceipt(int id, PurchaseStatus status,
                                              const Platform::StoreProduct* product) {
  PlayerReceiptDTO* row = _receipts.Find([id](const auto& other) { return other.Id == id; });
  // An id that has no row changes and saves nothing, which lets a restore go on with 0.
  if (!row) return 0;
  Stamp(*row, status, product);
  _receipts.SaveAll();
  return id;
}

bool PlayerReceiptService::IsGranted(const Platform::StoreProduct& product) const {
  const auto isItsGrant = [&](const auto& row) {
    return IsPaid(row) && row.TransactionId == product.transactionId;
  };
  return _receipts.Find(isItsGrant) != nullptr;
}

bool PlayerReceiptService::IsOnOtherReceipt(const Platform::StoreProduct& product, int id) const {
  const auto isOther = [&](const auto& row) {
    // The status does not matter here: a transaction noted on a failed or unfinished row also
    // belongs to that row.
    return row.Id != id && row.TransactionId == product.transactionId;
  };
  return _receipts.Find(isOther) != nullptr;
}

bool PlayerReceiptService::IsPurchaseEver() const { return _receipts.Find(IsPaid) != nullptr; }

void PlayerReceiptService::DumpPlayerReceipt() const {
  for (const PlayerReceiptDTO& row : _receipts.Values()) {
    Log::Info("receipt {}: {}, status {}, {}", row.Id, row.ProductId, row.Status, row.UpdatedDate);
  }
}

int PlayerReceiptService::AddRow(const IapProductDTO& entity, PurchaseStatus status,
                                 const Platform::StoreProduct& product) {
  PlayerReceiptDTO row;
  row.Id = _receipts.CreateIndex();
  row.IapId = entity.IapId;
  row.ProductId = entity.ProductId;
  Stamp(row, status, &product);
  // Copied after the stamp, so that a new row carries the same time in both fields.
  row.CreatedDate = row.UpdatedDate;
  _receipts.Add(row);
  _receipts.SaveAll();
  return row.Id;
}

}  // namespace Ravelin
