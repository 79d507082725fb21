/*
 * Connects the settings buttons to the services behind them. The sound and vibration switches
 * change PlayerService and are then redrawn from it, while the links open outside the popup. Init
 * draws the switches and decides whether the two EU buttons appear. A restore shows a loading
 * display until it succeeds or fails, and success ends in a result popup and a reload of the
 * scene.
 */
#include "InGame/UI/Popup/SettingPopup.h"

#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Ui.h"
#include "Platform/Services.h"
#include "Platform/UrlOpener.h"
#include "Shared/Service/GDPRService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/Purchase/PurchaseService.h"
#include "Shared/UI/Popup/GDPRConfigPopup.h"
#include "Shared/UI/Popup/QMPopupManager.h"
#include "Shared/UI/Popup/ShopConfirmPurchaseResultPopup.h"
#include "Shared/Utility/Global/GlobalWord.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Rezoz::Popup {

namespace {

constexpr Color kOffColor{0.5f, 0.5f, 0.5f, 1};

// Both conditions must hold: a GDPR time zone and a parameter of exactly 1. A value of 0 or 2
// hides the button even inside the zone.
bool IsShownInEu(std::string_view parameter) {
  return GDPRService::I().IsGDPRTimeZone() && ParameterService::I().GetInt(parameter) == 1;
}

void ShowSwitch(Image& icon, SceneObject& offMark, bool isOn) {
  icon.SetColor(isOn ? kBlack : kOffColor);
  offMark.SetActive(!isOn);
}

void OnClickTermsOfUseButton() { Platform::Get().urlOpener.Open(GlobalWord::TermsURL()); }

void OnClickPrivacyButton() { Platform::Get().urlOpener.Open(GlobalWord::PrivacyPolicyURL()); }

void OnClickContactUsButton() { GDPRService::I().OpenContactUsMailer(); }

void OnClickDataSettingButton() {
  const auto popup = QMPopupManager::Instance()->Create<GDPRConfigPopup>(
      Ravelin::Popup::GDPRConfigPopup, /*wallet=*/false);
  if (popup) popup->Show();
}

void OnRestored() {
  const Ref<QMPopupManager> popups = QMPopupManager::Instance();
  // Success and failure must each take down the loading display that OnClickRestoreButton put up,
  // or it would stay over the screen.
  popups->HideLoading();
  const auto popup = popups->Create<ShopConfirmPurchaseResultPopup>(
      Ravelin::Popup::ShopConfirmPurchaseResultPopup, /*wallet=*/false);
  if (popup) {
    popup->Init(/*isPurchase=*/false);
    popup->Show();
  }
  // The shop's list is made once for each scene, and still offers what has just come back.
  Scenes::I().Load(Scenes::I().ActiveName());
}

void OnClickRestoreButton() {
  const Ref<QMPopupManager> popups = QMPopupManager::Instance();
  // Goes up before the request, so that a callback finds it there to hide, however soon it comes.
  popups->ShowLoading();
  // Both callbacks are bound to the popup manager, not to this popup, because the loading display
  // they take down belongs to it.
  PurchaseService::I().RestorePurchases({popups, OnRestored},
                                        {popups, [popups](int) { popups->HideLoading(); }});
}

}  // namespace

REGISTER_COMPONENT(SettingPopup);

void SettingPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields.Required("_soundBtn", _soundBtn);
  fields.Required("_soundBtnImg", _soundBtnImg);
  fields.Required("_soundOffMark", _soundOffMark);
  fields.Required("_vibeBtn", _vibeBtn);
  fields.Required("_vibeBtnImg", _vibeBtnImg);
  fields.Required("_vibeOffMark", _vibeOffMark);
  fields.Required("_termsOfUseButton", _termsOfUseButton);
  fields.Required("_privacyButton", _privacyButton);
  fields.Required("_contactUsButton", _contactUsButton);
  fields.Required("_dataSettingButton", _dataSettingButton);
  fields.Required("_restoreButton", _restoreButton);
}

void SettingPopup::Init() {
  BasePopup::Init();
  ShowSwitches();
  // The template must contain both EU buttons, so they are switched off where they don't apply
  // instead of being left out.
  _contactUsButton->GetObject().SetActive(IsShownInEu("is_show_eu_contact_us_btn"));
  _dataSettingButton->GetObject().SetActive(IsShownInEu("is_show_eu_data_setting_btn"));
}

void SettingPopup::SetEvent() {
  BasePopup::SetEvent();
  OnTap(_soundBtn, [this] { OnClickSoundButton(); });
  OnTap(_vibeBtn, [this] { OnClickVibeButton(); });
  OnTap(_termsOfUseButton, OnClickTermsOfUseButton);
  OnTap(_privacyButton, OnClickPrivacyButton);
  OnTap(_contactUsButton, OnClickContactUsButton);
  OnTap(_dataSettingButton, OnClickDataSettingButton);
  OnTap(_restoreButton, OnClickRestoreButton);
}

void SettingPopup::ShowSwitches() const {
  // Reads the state back from PlayerService and keeps no copy here, so the icons can't drift from
  // the stored setting.
  ShowSwitch(*_soundBtnImg, *_soundOffMark, PlayerService::I().Sound());
  ShowSwitch(*_vibeBtnImg, *_vibeOffMark, PlayerService::I().Vibe());
}

void SettingPopup::OnClickSoundButton() const {
  // The switch has to change first: both the redraw and the volume below read the new value.
  PlayerService::I().SwitchEnableSound();
  ShowSwitches();
  if (const auto audio = QMAudioManager::Instance()) {
    // Music is silenced through its volume and not stopped, so switching sound back on just
    // restores the normal level.
    audio->SetBgmVolume(PlayerService::I().Sound() ? GlobalParameter::BgmVolume : 0);
  }
}

void SettingPopup::OnClickVibeButton() const {
  PlayerService::I().SwitchEnableVibe();
  ShowSwitches();
}

}  // namespace Rezoz::Popup
