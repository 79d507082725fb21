#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

class StatusUpgradeRateText;
class WeaponLevelData;

/// A weapon's three stats, each with what the next level adds.
class WeaponStatsView final : public Component {
 public:
  void Describe(Fields& fields) override;
  void SetInfo(const WeaponLevelData& weapon) const;

 private:
  Ref<Text> _damageText;
  Ref<Text> _speedText;
  Ref<Text> _distanceText;
  Ref<StatusUpgradeRateText> _nextDamageUpgradeRateText;
  Ref<StatusUpgradeRateText> _nextSpeedUpgradeRateText;
  Ref<StatusUpgradeRateText> _nextDistanceUpgradeRateText;
};

}  // namespace Ravelin::InGame
