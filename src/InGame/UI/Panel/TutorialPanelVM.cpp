/*
 * Shows the tutorial's text and guides the player to a button through the mask panel. GuideButton
 * puts the mask over the button, waits for one press, takes the mask away and then calls back. The
 * mask panel is looked up through the panel manager at each use, so that manager must exist by
 * then.
 */
#include "InGame/UI/Panel/TutorialPanelVM.h"

#include "Engine/Ui/Ui.h"
#include "InGame/UI/Panel/MaskPanelVM.h"
#include "InGame/UI/Panel/PanelManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(TutorialPanelVM);

void TutorialPanelVM::Describe(Fields& fields) {
  BasePanelVM::Describe(fields);
  fields.Required("_inputFrame", _inputFrame);
  fields.Required("_tutorialTextFrame", _tutorialTextFrame);
  fields.Required("_topTutorialText", _topTutorialText);
  fields("_inventoryButton", _inventoryButton);
}

void TutorialPanelVM::Init(std::shared_ptr<TutorialPanelModel> model) {
  BasePanelVM::Init(std::move(model));
  // The overlay itself is shown from the start, while its text frame is switched separately.
  ShowPanel();
}

void TutorialPanelVM::SetText(std::string text) const {
  _tutorialTextFrame->SetActive(true);
  _topTutorialText->SetText(std::move(text));
}

void TutorialPanelVM::HideText() const {
  _topTutorialText->SetText("");
  _tutorialTextFrame->SetActive(false);
}

// The button must not be null, as it is used at once to find its rectangle.
void TutorialPanelVM::GuideButton(Ref<Button> button, Callback<> onClickedCallBack) {
  MaskPanel()->AddMask(button->GetComponent<RectTransform>());
  // First ends the subscription after one press, so later presses do not run the callback again.
  button->OnClick().First().Subscribe(this, [onClickedCallBack] {
    // Removed before the callback, which may guide to another button: in the reverse order this
    // would take down the new mask.
    MaskPanel()->RemoveMask();
    onClickedCallBack();
  });
}

void TutorialPanelVM::SetWeaponCell(Ref<WeaponCellVM> cell,
                                    std::shared_ptr<WeaponCellModel> model) {
  _weaponCell = cell;
  _weaponCellModel = std::move(model);
}

Ref<MaskPanelVM> TutorialPanelVM::MaskPanel() { return PanelManager::Instance()->MaskPanel(); }

}  // namespace Ravelin::InGame
