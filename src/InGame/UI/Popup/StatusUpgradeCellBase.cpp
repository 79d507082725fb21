/*
 * Shows one boost and switches it on after a reward video. Init finds the boost's data by type and
 * connects the button to ShowReward. A finished video calls OnActivate, which marks the data
 * active and tells the popup.
 */
#include "InGame/UI/Popup/StatusUpgradeCellBase.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Utility/Extention/StrExt.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(StatusUpgradeCellBase);

void StatusUpgradeCellBase::Describe(Fields& fields) {
  fields.Required("_titleText", _titleText);
  fields.Required("_rateText", _rateText);
  fields.Required("_button", _button);
  fields("_isPercentage", _isPercentage);
  fields("_titleTextFormat", _titleTextFormat);
  fields("_rateTextFormat", _rateTextFormat);
  fields("_type", _type);
}

void StatusUpgradeCellBase::Init() {
  _data = StatusUpgradeRewardService::I().GetStatusUpgradeRewardTypeData(_type);
  // Without data the button is never connected, which is why OnActivate can use _data unchecked.
  if (!_data) return;
  _button->OnClick().Subscribe(this, [this] { ShowReward(); });
  SetRate(_data->ActiveRate());
}

void StatusUpgradeCellBase::SetRate(float value) const {
  // A percentage is stored as a factor: 1.25 becomes 25, for a gain of 25 percent. Other rates are
  // shown as they are.
  const float number = _isPercentage ? (value - 1) * 100 : value;
  _titleText->SetText(Format(_titleTextFormat, number));
  _rateText->SetText(Format(_rateTextFormat, number));
}

std::string StatusUpgradeCellBase::Format(std::string format, float number) {
  const std::size_t at = format.find(kNumberField);
  if (at == std::string::npos) return format;
  // Anything that rounds to zero tenths counts as 0: 0.04 leaves the field empty, while 0.06 still
  // shows a number. A format without the field is returned unchanged above.
  const bool isZero = std::round(number * 10) == 0;
  return format.replace(at, kNumberField.size(), isZero ? "" : StrExt::ToFloatString(number));
}

void StatusUpgradeCellBase::ShowReward() {
  if (_isActivated || _isWithdrawn) return;
  const auto onWillShow = [this] {
    const StageProgressService& progress = StageProgressService::I();
    AnalyticsService::I().SendRewardType(RewardVideoAdType::StatusUpgrade);
    AnalyticsService::I().SendStatusUpgradeEvent(EnumName(_type), progress.GetStageIdForAnalytics(),
                                                 progress.CurrentWave());
  };
  AdService::I().ShowRewardVideoAd({this, [this] { OnActivate(); }}, nullptr, {this, onWillShow});
}

void StatusUpgradeCellBase::OnActivate() {
  // The boost is on before the event goes out, as the popup answers it by hiding and withdrawing
  // its cells.
  _isActivated = true;
  _data->SetIsActive(true);
  _onActivated.Emit();
}

}  // namespace Ravelin::InGame
