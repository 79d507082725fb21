#pragma once

#include "InGame/UI/Popup/BasePopup.h"

namespace Rezoz::Popup {

/// The player's switches, the links to the terms and the privacy settings, and the restore of
/// purchases.
class SettingPopup final : public BasePopup {
 public:
  static constexpr char kName[] = "SettingPopup";

  void Describe(Fields& fields) override;
  void Init() override;

 private:
  void SetEvent() override;
  void ShowSwitches() const;
  void OnClickSoundButton() const;
  void OnClickVibeButton() const;

  Ref<Button> _soundBtn;
  Ref<Image> _soundBtnImg;
  Ref<SceneObject> _soundOffMark;
  Ref<Button> _vibeBtn;
  Ref<Image> _vibeBtnImg;
  Ref<SceneObject> _vibeOffMark;
  Ref<Button> _termsOfUseButton;
  Ref<Button> _privacyButton;
  Ref<Button> _contactUsButton;
  Ref<Button> _dataSettingButton;
  Ref<Button> _restoreButton;
};

}  // namespace Rezoz::Popup
