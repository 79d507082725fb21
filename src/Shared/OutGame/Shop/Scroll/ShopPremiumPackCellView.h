#pragma once

#include <optional>

#include "Shared/OutGame/Shop/Scroll/ShopBaseCellView.h"

namespace Ravelin::InGame {
class TwinkleView;
}

namespace Ravelin {

/// The premium pack's card: its main button buys it for good, a second one for a term.
class ShopPremiumPackCellView final : public ShopPackCellView {
 public:
  void Describe(Fields& fields) override;
  using ShopPackCellView::Init;
  void Init(const ShopData& premiumPack, const std::optional<ShopData>& limitedPremiumPack,
            float coinBonusRate, const std::string& limitedTerm);

  const Subject<>& OnClickLimited() const;
  void DisableLimited() const;

 private:
  Ref<Button> _limitedBtn;
  Ref<Text> _limitedBtnText;
  Ref<Text> _coinBonusRate;
  Ref<InGame::TwinkleView> _twinkle;
};

}  // namespace Ravelin
