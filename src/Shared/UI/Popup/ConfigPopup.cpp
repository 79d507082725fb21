/*
 * Drives the settings popup: two switches for sound and vibration, and buttons that lead to texts,
 * a mail or the data settings. The switches keep no state here; a tap changes the player's setting
 * and the colours are then read back from it. The data settings button only emits, which leaves
 * the answer to whoever listens.
 */
#include "Shared/UI/Popup/ConfigPopup.h"

#include "Engine/Ui/Ui.h"
#include "Platform/Services.h"
#include "Platform/UrlOpener.h"
#include "Shared/Service/GDPRService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Utility/Global/GlobalWord.h"

namespace Ravelin {

namespace {

// Shorter than InputInterval, so a switch can be flipped back sooner than a link can be opened
// again.
constexpr float kSwitchInterval = 0.2f;

// Both must hold: the time zone and a parameter of exactly 1. Outside the zone the parameter is
// not even read.
bool IsShownInEu(std::string_view parameter) {
  return GDPRService::I().IsGDPRTimeZone() && ParameterService::I().GetParam(parameter) == 1;
}

}  // namespace

REGISTER_COMPONENT(ConfigPopup);

void ConfigPopup::Describe(Fields& fields) {
  BasePopup::Describe(fields);
  fields.Required("_soundBtn", _soundBtn);
  fields.Required("_soundBtnImg", _soundBtnImg);
  fields.Required("_vibeBtn", _vibeBtn);
  fields.Required("_vibeBtnImg", _vibeBtnImg);
  fields.Required("_termsOfUseBtn", _termsOfUseBtn);
  fields.Required("_privacyPolicyBtn", _privacyPolicyBtn);
  fields.Required("_contactUsBtn", _contactUsBtn);
  fields.Required("_dataSettingBtn", _dataSettingBtn);
  fields("_grayColor", _grayColor);
}

void ConfigPopup::OnWake() {
  BasePopup::OnWake();
  _contactUsBtn->GetObject().SetActive(IsShownInEu("is_show_eu_contact_us_btn"));
  _dataSettingBtn->GetObject().SetActive(IsShownInEu("is_show_eu_data_setting_btn"));
  // Shows the stored settings before the first tap.
  Recolor();

  OnTap(_soundBtn, kSwitchInterval, [this] {
    PlayerService::I().SwitchEnableSound();
    // This has to follow the switch, as it reads the new setting.
    Recolor();
  });
  OnTap(_vibeBtn, kSwitchInterval, [this] {
    PlayerService::I().SwitchEnableVibe();
    Recolor();
  });
  OnTap(_termsOfUseBtn, InputInterval,
        [] { Platform::Get().urlOpener.Open(GlobalWord::TermsURL()); });
  OnTap(_privacyPolicyBtn, InputInterval,
        [] { Platform::Get().urlOpener.Open(GlobalWord::PrivacyPolicyURL()); });
  OnTap(_contactUsBtn, InputInterval, [] { GDPRService::I().OpenContactUsMailer(); });
  OnTap(_dataSettingBtn, InputInterval, [this] { _onClickDataSetting.Emit(); });
}

void ConfigPopup::Recolor() const {
  _soundBtnImg->SetColor(PlayerService::I().Sound() ? kBlack : _grayColor);
  _vibeBtnImg->SetColor(PlayerService::I().Vibe() ? kBlack : _grayColor);
}

}  // namespace Ravelin
