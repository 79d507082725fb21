/*
 * Adds switches and links to the base popup. Taps are dealt with inside, except the one for the
 * data settings, which reaches the owner through OnClickDataSetting.
 */
#pragma once

#include "Shared/UI/Popup/BasePopup.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Ravelin {

/// The framework's settings: sound, vibration and the legal links.
class ConfigPopup final : public QM::Shared::BasePopup {
 public:
  void Describe(Fields& fields) override;
  const Subject<>& OnClickDataSetting() const { return _onClickDataSetting; }

 private:
  void OnWake() override;
  void Recolor() const;

  Ref<Button> _soundBtn;
  Ref<Image> _soundBtnImg;
  Ref<Button> _vibeBtn;
  Ref<Image> _vibeBtnImg;
  Ref<Button> _termsOfUseBtn;
  Ref<Button> _privacyPolicyBtn;
  Ref<Button> _contactUsBtn;
  Ref<Button> _dataSettingBtn;
  // Tints the image of a switch that is off; one that is on turns black.
  Color _grayColor = Color::Hex(0x999999);
  Subject<> _onClickDataSetting;
};

}  // namespace Ravelin
