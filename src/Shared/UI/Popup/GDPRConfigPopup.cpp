/*
 * Lets the player turn data sharing on or off and lists the partners with their links. The stored
 * choice sets the toggle on waking, and from then on each change of the toggle goes through
 * SetSharing, which saves it and brings the buttons into line.
 */
#include "Shared/UI/Popup/GDPRConfigPopup.h"

#include "Engine/Ui/Ui.h"
#include "Shared/Service/GDPRService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/UI/Popup/PartnerLinkCell.h"
#include "Shared/Utility/QMResource.h"

namespace Ravelin {

REGISTER_COMPONENT(GDPRConfigPopup);

void GDPRConfigPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields.Required("_deleteAllMyDataBtn", _deleteAllMyDataBtn);
  fields.Required("_disableImageObject", _disableImageObject);
  fields.Required("_shareMyDataToggle", _shareMyDataToggle);
  fields.Required("_scrollViewContent", _scrollViewContent);
}

void GDPRConfigPopup::OnWake() {
  BasePopup::OnWake();
  _shareMyDataToggle->SetOn(PlayerService::I().IsShareMyData());
  OnTap(_deleteAllMyDataBtn, InputInterval, [] { GDPRService::I().OpenDeleteAllMyDataMailer(); });
  // The toggle was set before its listener is attached, so the first state is applied here by
  // hand.
  SetSharing(_shareMyDataToggle->IsOn());
  _shareMyDataToggle->OnValueChanged().Subscribe(this, [this](bool isOn) { SetSharing(isOn); });
  ListPartners();
}

// Saves the choice and updates the controls together. With false, Yes disappears, the disabled
// image shows in its turn, and the delete button can be pressed.
void GDPRConfigPopup::SetSharing(bool isOn) const {
  PlayerService::I().SetShareMyData(isOn);
  _yesBtn->GetObject().SetActive(isOn);
  _disableImageObject->SetActive(!isOn);
  _deleteAllMyDataBtn->SetInteractable(!isOn);
}

void GDPRConfigPopup::ListPartners() const {
  const Template prefab =
      QMResource::LoadPrefab(fmt::format("{}/GDPR/PartnerLinkCell", ResourcesData::PopupPath));
  for (const GdprPartnerLinkDTO& partner : GDPRService::I().GetGDPRPartnerLinks()) {
    const auto cell = Instantiate<PartnerLinkCell>(prefab, _scrollViewContent->GetTransform());
    // A row without the cell component is left unfilled, and the list goes on.
    if (cell) cell->Init(partner.Title, partner.Url);
  }
}

}  // namespace Ravelin
