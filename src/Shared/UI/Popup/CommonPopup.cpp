/*
 * Fills in the texts of a popup and turns on the buttons it is given captions for. Each longer
 * Init builds on the shorter one.
 */
#include "Shared/UI/Popup/CommonPopup.h"

#include "Engine/Ui/Ui.h"

namespace Ravelin {

namespace {

// Either part may be missing from the template and is then skipped.
void Offer(const Ref<Button>& button, const Ref<Text>& caption, std::string text) {
  if (caption) caption->SetText(std::move(text));
  if (button) button->GetObject().SetActive(true);
}

}  // namespace

REGISTER_COMPONENT(CommonPopup);

void CommonPopup::Init(std::string title, std::string desc) const {
  _title->SetText(std::move(title));
  _description->SetText(std::move(desc));
}

void CommonPopup::Init(std::string title, std::string desc, std::string yes) const {
  Init(std::move(title), std::move(desc));
  Offer(_yesBtn, _yesTxt, std::move(yes));
}

void CommonPopup::Init(std::string title, std::string desc, std::string yes, std::string no) const {
  Init(std::move(title), std::move(desc), std::move(yes));
  Offer(_noBtn, _noTxt, std::move(no));
  // With both answers on offer, the close button is taken away.
  HideCloseBtn();
}

}  // namespace Ravelin
