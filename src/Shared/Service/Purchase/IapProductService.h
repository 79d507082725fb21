/*
 * Answers questions about store products by searching the master table anew on each call, with no
 * index or cache of its own. The static helpers accept the null of a failed lookup, so a search
 * and a helper can be chained without a check between them.
 */
#pragma once

#include <string_view>

#include "Engine/Core/EnumName.h"
#include "Platform/StoreProduct.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// Looks up the store's products in the master data. What is unknown is null.
class IapProductService : public Singleton<IapProductService> {
 public:
  RowList<const IapProductDTO> GetIapProducts() const { return _products.Values(); }
  const IapProductDTO* GetIapProduct(int iapId) const {
    return _products.Find([&](const auto& row) { return row.IapId == iapId; });
  }
  const IapProductDTO* GetIapProductByProductId(std::string_view productId) const {
    return _products.Find([&](const auto& row) { return row.ProductId == productId; });
  }
  bool HasIapType(std::string_view type) const {
    // Compares the stored text as it is, without ParseEnum, so the spelling must match the
    // table's.
    return _products.Find([&](const auto& row) { return row.ProductType == type; }) != nullptr;
  }
  static std::string GetProductId(const IapProductDTO* row) { return row ? row->ProductId : ""; }
  static std::optional<Platform::ProductType> GetProductType(const IapProductDTO* row) {
    // Empty for a null row, so a caller has to test the result before it reads a type.
    return row ? ParseEnum<Platform::ProductType>(row->ProductType) : std::nullopt;
  }

 private:
  const IapProductDAO& _products = DBModel::I().Game.IapProduct;
};

}  // namespace Ravelin
