#pragma once

#include "InGame/UI/Popup/Shop/PackPopup.h"
#include "Shared/OutGame/Shop/Scroll/ShopStarterPackCellView.h"

namespace Rezoz::Popup {

/// Offers the starter pack. Its opener does the buying.
class StarterPackPopup final : public PackPopup {
 public:
  static constexpr char kName[] = "StarterPackPopup";

  void Describe(Fields& fields) override;
  using PackPopup::Init;
  void Init(const ShopData& data);

  const Subject<>& OnClickBuy() const { return _view->OnClick(); }

 private:
  Ref<ShopStarterPackCellView> _view;
};

}  // namespace Rezoz::Popup
