#pragma once

#include <vector>

#include "Shared/OutGame/Shop/Scroll/ShopBaseCellView.h"

namespace Ravelin {

/// The card of a pack that is offered on one stretch of the road.
class ShopStageProgressPackCellView final : public ShopPackCellView {
 public:
  void Describe(Fields& fields) override;
  void Init(const ShopData& data) override;
  int PackId() const { return _packId; }

 private:
  Ref<Image> _packImg;
  /// For the first rewards, in their order.
  std::vector<Ref<Image>> _imgs;
  Ref<Text> _dollarCount;
  int _packId = 0;
};

}  // namespace Ravelin
