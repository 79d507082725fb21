/*
 * Copies a weapon's stats and next-level gains into labels. It keeps no link to the weapon, so
 * `SetInfo` has to be called again after each change, with data that is already updated.
 */
#include "InGame/Inventory/WeaponStatsView.h"

#include "Engine/Ui/Widgets/Text.h"
#include "InGame/Inventory/StatusUpgradeRateText.h"
#include "InGame/Inventory/WeaponLevelData.h"
#include "Shared/Utility/Extention/StrExt.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WeaponStatsView);

void WeaponStatsView::Describe(Fields& fields) {
  fields.Required("_damageText", _damageText);
  fields.Required("_speedText", _speedText);
  fields.Required("_distanceText", _distanceText);
  fields.Required("_nextDamageUpgradeRateText", _nextDamageUpgradeRateText);
  fields.Required("_nextSpeedUpgradeRateText", _nextSpeedUpgradeRateText);
  fields.Required("_nextDistanceUpgradeRateText", _nextDistanceUpgradeRateText);
}

void WeaponStatsView::SetInfo(const WeaponLevelData& weapon) const {
  _damageText->SetText(StrExt::ToFloatString(weapon.Damage));
  _speedText->SetText(StrExt::ToFloatString(weapon.Speed));
  _distanceText->SetText(StrExt::ToFloatString(weapon.Distance));

  // One flag governs all three rates, which the weapon's data renews only while an upgrade is
  // possible; for a locked or maxed weapon the labels are hidden, so no outdated rate is seen.
  const bool hasNext = weapon.IsEnableUpgrade();
  _nextDamageUpgradeRateText->Refresh(hasNext, weapon.NextDamageUpgradeRate);
  _nextSpeedUpgradeRateText->Refresh(hasNext, weapon.NextSpeedUpgradeRate);
  _nextDistanceUpgradeRateText->Refresh(hasNext, weapon.NextDistanceUpgradeRate);
}

}  // namespace Ravelin::InGame
