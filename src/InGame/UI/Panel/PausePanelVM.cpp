/*
 * Pauses game time while the panel is shown and opens the settings popup from a button. A flag
 * records whether this panel holds the pause, so that its calls to Pause and Resume stay paired.
 */
#include "InGame/UI/Panel/PausePanelVM.h"

#include <utility>

#include "InGame/Core/TimeManager.h"
#include "InGame/UI/Popup/PopupManager.h"
#include "InGame/UI/Popup/SettingPopup.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(PausePanelVM);

void PausePanelVM::Describe(Fields& fields) {
  BasePanelVM::Describe(fields);
  fields.Required("_settingBtn", _settingBtn);
}

void PausePanelVM::SetEvent() {
  BasePanelVM::SetEvent();
  _settingBtn->OnClick().Subscribe(this, [] {
    const auto popup = PopupManager::Instance()->Create<SettingPopup>("", LoadType::BuildIn);
    if (!popup) return;
    popup->Init();
    popup->Show();
  });
}

void PausePanelVM::OnShow() {
  // The exchange returns the old flag, so a second show in a row finds true and does not pause
  // again.
  if (!std::exchange(_holdsPause, true)) TimeManager::Instance()->Pause();
}

void PausePanelVM::OnHide() {
  // A hide without an earlier show finds false and leaves time alone.
  if (std::exchange(_holdsPause, false)) TimeManager::Instance()->Resume();
}

}  // namespace Ravelin::InGame
