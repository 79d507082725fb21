#pragma once

#include "Shared/UI/Popup/BasePopup.h"

namespace Ravelin {

/// Says that a purchase or a restore has gone through.
class ShopConfirmPurchaseResultPopup final : public QM::Shared::BasePopup {
 public:
  void Describe(Fields& fields) override;
  void Init(bool isPurchase) const;

 private:
  Ref<Text> _titleText;
};

}  // namespace Ravelin
