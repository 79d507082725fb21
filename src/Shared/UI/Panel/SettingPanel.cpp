/*
 * Opens the settings popup from a button and leads on to the data settings popup if the player
 * asks for it. The button stays hidden along this path, and whichever popup closes last brings it
 * back through its OnHide.
 */
#include "Shared/UI/Panel/SettingPanel.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Shared/Service/GDPRService.h"
#include "Shared/UI/Popup/ConfigPopup.h"
#include "Shared/UI/Popup/GDPRConfigPopup.h"
#include "Shared/UI/Popup/QMPopupManager.h"
#include "Shared/Utility/QMVibrateManager.h"

namespace Ravelin {

REGISTER_COMPONENT(SettingPanel);

void SettingPanel::Describe(Fields& fields) { fields.Required("_settingBtn", _settingBtn); }

void SettingPanel::OnStart() {
  _settingBtn->OnClick().Subscribe(this, [this] {
    QMVibrateManager::Instance()->PlayVibrate(VibrateType::Medium);
    ShowConfigPopup();
    Hide();
  });
}

void SettingPanel::Show() const {
  // Outside those time zones the call does nothing; it does not hide a button that is already
  // visible.
  if (GDPRService::I().IsGDPRTimeZone()) GetObject().SetActive(true);
}

void SettingPanel::ShowConfigPopup() {
  const auto popup =
      QMPopupManager::Instance()->Create<ConfigPopup>(Popup::ConfigPopup, /*wallet=*/false);
  if (!popup) return;
  Subscription showAgain = popup->OnHide().Subscribe(this, [this] { Show(); });
  popup->OnClickDataSetting().First().Subscribe(this, [this, popup, showAgain]() mutable {
    // Has to precede the Hide below, whose OnHide would otherwise show the button while the next
    // popup is open.
    showAgain.Dispose();  // That now falls to the next popup.
    ShowGDPRConfigPopup();
    popup->Hide();
  });
  popup->Show();
}

void SettingPanel::ShowGDPRConfigPopup() {
  const auto popup =
      QMPopupManager::Instance()->Create<GDPRConfigPopup>(Popup::GDPRConfigPopup, /*wallet=*/false);
  // With no popup there is no OnHide to wait for, so the button returns at once.
  if (!popup) return Show();
  popup->OnHide().Subscribe(this, [this] { Show(); });
  popup->Show();
}

}  // namespace Ravelin
