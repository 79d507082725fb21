#pragma once

#include "InGame/UI/Popup/Shop/PackPopup.h"
#include "Shared/OutGame/Shop/Scroll/ShopPremiumPackCellView.h"

namespace Rezoz::Popup {

/// Offers the premium pack, for good or for a term. Its opener does the buying.
class PremiumPackPopup final : public PackPopup {
 public:
  static constexpr char kName[] = "PremiumPackPopup";

  void Describe(Fields& fields) override;
  using PackPopup::Init;
  void Init(const ShopData& premiumPack, const std::optional<ShopData>& limitedPremiumPack,
            float coinBonusRate, const std::string& limitedTerm);

  const Subject<>& OnClickBuyForever() const { return _view->OnClick(); }
  const Subject<>& OnClickLimited() const { return _view->OnClickLimited(); }

 private:
  Ref<ShopPremiumPackCellView> _view;
};

}  // namespace Rezoz::Popup
