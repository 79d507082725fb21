#pragma once

#include "InGame/Inventory/WeaponCellModel.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class Button;
class Image;
class Text;
class VerticalLayout;
}  // namespace Engine

namespace Ravelin::InGame {

class CurrencyUpgradeButton;
class WeaponStatsView;
class WeaponUnlockButton;

/// A row of the weapon list. A tap equips the weapon; its one button unlocks or upgrades it.
class WeaponCellVM final : public VM<WeaponCellModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<WeaponCellModel> model) override;
  void Refresh() const;
  /// Pays for a locked weapon in dollars, then unlocks and equips it; the unlock button runs it.
  /// A weapon already owned, or one the dollars do not cover, is left as it is.
  void Unlock() const;

  const Subject<>& OnUpgradeAsObservable() const { return _onUpgrade; }
  Ref<CurrencyUpgradeButton> CurrencyUpgradeBtn() const { return _currencyUpgradeBtn; }

 private:
  static constexpr Color UnlockIconColor{1, 1, 1, 1};
  static constexpr Color LockIconColor{0, 0, 0, 1};
  /// Between the stats. An unlocked weapon's rows have room, as they also say what comes next.
  static constexpr float LockStatusSpacing = 0;
  static constexpr float UnlockStatusSpacing = 5;

  void Bind() override;
  void SetEvent() override;
  void RefreshLock() const;
  void RefreshNextLevel() const;
  void RefreshBtns() const;
  void SwitchEquipUI(bool isEquipped) const;
  void Equip() const;
  void UpgradeByCurrency();
  void UpgradeByRewardAd();
  void Upgrade();
  void PlaySound() const;

  Ref<Image> _weaponIcon;
  Ref<Text> _nameText;
  Ref<Text> _levelText;
  Ref<SceneObject> _unlockWeaponIconBgObj;
  Ref<SceneObject> _lockWeaponIconBgObj;
  Ref<Button> _equipBtn;
  Ref<SceneObject> _unlockBackGroundObj;
  Ref<SceneObject> _lockBackGroundObj;
  Ref<SceneObject> _equipFrameObj;
  Ref<SceneObject> _equipIconBackgroundObj;
  Ref<SceneObject> _unlockLevelGroupObj;
  Ref<Text> _unlockLevelText;
  Ref<WeaponStatsView> _stats;
  Ref<VerticalLayout> _statusLayoutGroup;
  Ref<SceneObject> _nextDamageUpgradeIconObj;
  Ref<SceneObject> _nextSpeedUpgradeIconObj;
  Ref<SceneObject> _nextDistanceUpgradeIconObj;
  /// The next level's price, in its own currency.
  Ref<Text> _upgradeCoinCountText;
  Ref<WeaponUnlockButton> _unlockBtn;
  Ref<CurrencyUpgradeButton> _currencyUpgradeBtn;
  Ref<Button> _rewardUpgradeBtn;
  Ref<SceneObject> _maxBtnObj;
  Subject<> _onUpgrade;
};

}  // namespace Ravelin::InGame
