/*
 * Shows a percentage with a sign, a colour and one of two icons, all chosen by whether the rate is
 * below 0.
 */
#include "InGame/Inventory/StatusUpgradeRateText.h"

#include <fmt/format.h>

#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(StatusUpgradeRateText);

void StatusUpgradeRateText::Describe(Fields& fields) {
  fields.Required("_rateText", _rateText);
  fields.Required("_upgradeIcon", _upgradeIcon);
  fields.Required("_downGradeIcon", _downGradeIcon);
}

void StatusUpgradeRateText::SetInfo(float rate) const {
  const bool isUpgrade = rate >= 0;
  // Only the plus is added by hand, since a negative number brings its own sign: 25 gives "+25%",
  // -10 gives "-10%" and 0 gives "+0%".
  _rateText->SetText(fmt::format("{0}{1:.0f}%", isUpgrade ? "+" : "", rate));
  _rateText->SetColor(isUpgrade ? StatusUpgradeColor : StatusDowngradeColor);
  _upgradeIcon->SetActive(isUpgrade);
  _downGradeIcon->SetActive(!isUpgrade);
}

void StatusUpgradeRateText::Refresh(bool hasNext, float rate) const {
  GetObject().SetActive(hasNext);
  if (hasNext) SetInfo(rate);
}

}  // namespace Ravelin::InGame
