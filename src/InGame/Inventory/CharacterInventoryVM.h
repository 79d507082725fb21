#pragma once

#include "InGame/Inventory/CharacterInventoryModel.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

class StatusUpgradeRateText;

/// The survivor's half of the inventory: level, stats, and an upgrade for coins or a video.
class CharacterInventoryVM final : public BaseInventoryVM<CharacterInventoryModel> {
 public:
  void Describe(Fields& fields) override;
  void Refresh() override;
  /// Redraws the level, the experience and its gauge from the model as it stands.
  void RefreshLevel() const;

 private:
  void SetEvent() override;
  void RefreshStats() const;
  void RefreshButtons() const;
  void UpgradeByCoin();
  void UpgradeByRewardAd();
  void Upgrade();

  Ref<Text> _levelText;
  Ref<Text> _expText;
  Ref<Image> _expGauge;
  Ref<Text> _maxHpText;
  Ref<Text> _recoveryText;
  Ref<Text> _speedText;
  Ref<StatusUpgradeRateText> _nextHpUpgradeRateText;
  Ref<StatusUpgradeRateText> _nextRecoveryUpgradeRateText;
  Ref<StatusUpgradeRateText> _nextSpeedUpgradeRateText;
  Ref<Button> _coinUpgradeBtn;
  Ref<Button> _rewardUpgradeBtn;
  Ref<Text> _upgradeCoinCountText;
};

}  // namespace Ravelin::InGame
