#pragma once

#include "InGame/UI/Popup/BasePopup.h"
#include "Shared/Service/Shop/ShopData.h"

namespace Engine {
class Text;
}

namespace Rezoz::Popup {

/// Advertises a pack. However it closes, a ticked box keeps the offer away for a while.
class PackPopup : public BasePopup {
 public:
  void Describe(Fields& fields) override;
  void Hide() override;

 protected:
  void InitFor(const ShopData& pack);
  void SetEvent() override;

 private:
  Ref<Button> _dontShowAgainButton;
  Ref<Text> _dontShowAgainText;
  Ref<Image> _dontShowAgainCheckIcon;
  bool _isDontShowAgainChecked = false;
  ShopData _data;
};

}  // namespace Rezoz::Popup
