/*
 * Sets the title of the result popup from one flag, true for a purchase and false for a restore;
 * the template must supply the text field.
 */
#include "Shared/UI/Popup/ShopConfirmPurchaseResultPopup.h"

#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin {

REGISTER_COMPONENT(ShopConfirmPurchaseResultPopup);

void ShopConfirmPurchaseResultPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields.Required("_titleText", _titleText);
}

void ShopConfirmPurchaseResultPopup::Init(bool isPurchase) const {
  _titleText->SetText(isPurchase ? "Purchase Successful" : "Restore Successful");
}

}  // namespace Ravelin
