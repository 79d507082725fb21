#pragma once

#include <string>

namespace Platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// A product as the store reports it, with its latest purchase if there is one.
struct StoreProduct {
  bool HasReceipt() const { return !receipt.empty(); }

  std::string id;
  ProductType type = ProductType::Consumable;
  bool isAvailable = false;
  std::string localizedTitle;
  double localizedPrice = 0;
  std::string localizedPriceString;
  std::string isoCurrencyCode;
  std::string transactionId;
  /// JSON, whose "Payload" is JSON again, with "json" and "signature".
  std::string receipt;
};

}  // namespace Platform
