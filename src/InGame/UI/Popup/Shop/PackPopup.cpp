/*
 * Adds a "don't show again" box to a pack's popup. A tap flips a flag and its icon, and Hide turns
 * a set flag into a cool-down for the pack that InitFor stored.
 */
#include "InGame/UI/Popup/Shop/PackPopup.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Image.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Shared/Service/Shop/PackPopupCoolDownService.h"
#include "Shared/Service/WordService.h"

namespace Rezoz::Popup {

void PackPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields.Required("_dontShowAgainButton", _dontShowAgainButton);
  fields.Required("_dontShowAgainText", _dontShowAgainText);
  fields.Required("_dontShowAgainCheckIcon", _dontShowAgainCheckIcon);
}

void PackPopup::Hide() {
  BasePopup::Hide();
  // Decided at hiding and not at the tap, so a box that is ticked and then cleared starts no
  // cool-down.
  if (_isDontShowAgainChecked) PackPopupCoolDownService::I().SetCoolDown(_data.ShopId());
}

void PackPopup::InitFor(const ShopData& pack) {
  _data = pack;
  BasePopup::Init();
  _dontShowAgainText->SetText(WordService::I().GetWord("pack_popup_dont_show_again"));
}

void PackPopup::SetEvent() {
  BasePopup::SetEvent();
  OnTap(_dontShowAgainButton, [this] {
    _isDontShowAgainChecked = !_isDontShowAgainChecked;
    _dontShowAgainCheckIcon->GetObject().SetActive(_isDontShowAgainChecked);
  });
}

}  // namespace Rezoz::Popup
