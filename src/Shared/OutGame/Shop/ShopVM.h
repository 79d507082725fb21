#pragma once

#include "Shared/MVVM/VM.h"
#include "Shared/OutGame/Shop/ShopModel.h"

namespace Ravelin {

class ShopScrollView;

/// Keeps the shop's list in step with its model, and sends each tap to its way of paying.
class ShopVM final : public VM<ShopModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<ShopModel> model) override;

 private:
  void Bind() override;
  void BindPremiumPack();
  void SetEvent() override;

  void SetLoading(bool isLoading) const;
  void Buy(const ShopData& data);
  void WatchVideoFor(const ShopData& data);
  void UpdateAdShopCell(RewardType type);
  static void ShowConfirmPurchaseResultPopup(const std::vector<RewardData>& rewards);

  Ref<ShopScrollView> _scrollView;
};

}  // namespace Ravelin
