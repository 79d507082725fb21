/*
 * Shows one partner's title on a button and opens the partner's link when it is tapped.
 */
#include "Shared/UI/Popup/PartnerLinkCell.h"

#include "Engine/Ui/Ui.h"
#include "Platform/Services.h"
#include "Platform/UrlOpener.h"

namespace Ravelin {

REGISTER_COMPONENT(PartnerLinkCell);

void PartnerLinkCell::Describe(Fields& fields) {
  fields.Required("_linkBtn", _linkBtn);
  fields.Required("_btnText", _btnText);
}

void PartnerLinkCell::Init(std::string title, std::string url) {
  _url = std::move(url);
  _btnText->SetText(std::move(title));
}

void PartnerLinkCell::OnWake() {
  // The link is read at the tap, so Init may fill it in after this subscription.
  _linkBtn->OnClick().ThrottleFirst(InputInterval, Clock::Real).Subscribe(this, [this] {
    Platform::Get().urlOpener.Open(_url);
  });
}

}  // namespace Ravelin
