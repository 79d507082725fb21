#pragma once

#include <optional>

#include "Shared/MVVM/Model.h"
#include "Shared/Service/Shop/PurchaserShopService.h"
#include "Shared/Service/Shop/ShopService.h"

namespace Ravelin {

/// One product, for a screen that sells it outside the shop.
class PurchaserModel : public Model {
 public:
  explicit PurchaserModel(int iapId) : _iapId(iapId) {}

  /// None when the shop has no entry for the product.
  std::optional<ShopData> CreateShopData() const { return ShopService::I().CreateShopData(_iapId); }

  void Purchase(Callback<> onSuccess, Callback<int> onFail) const {
    PurchaserShopService::I().Purchase(_iapId, std::move(onSuccess), std::move(onFail));
  }

 private:
  int _iapId;
};

}  // namespace Ravelin
