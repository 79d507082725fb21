#pragma once

#include "Shared/OutGame/Shop/Scroll/ShopBaseCellView.h"

namespace Ravelin::InGame {
class TwinkleView;
}

namespace Ravelin {

/// The starter pack's card, with the time that its offer has left.
class ShopStarterPackCellView final : public ShopPackCellView {
 public:
  void Describe(Fields& fields) override;
  void Init(const ShopData& data) override;

 private:
  Ref<Image> _coinImg;
  Ref<Text> _coinCountText;
  Ref<InGame::TwinkleView> _twinkle;
  Ref<Text> _remainTimeText;
};

}  // namespace Ravelin
