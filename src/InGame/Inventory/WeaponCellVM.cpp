/*
 * Runs one weapon row: it draws the model's state and turns taps into equipping, unlocking and
 * upgrading through the services. `Refresh` reads the progress anew into the model and then
 * redraws texts, lock state and buttons; the equip frame alone follows the service's current
 * weapon. Unlocking and upgrading change the services first, then refresh, and only then equip,
 * because `Equip` checks the model's `IsUnlock`. Paid and video upgrades differ in what comes
 * before `Upgrade`, which they share.
 */
#include "InGame/Inventory/WeaponCellVM.h"

#include <fmt/format.h>

#include "Common/Messages.h"
#include "Common/SoundEffect.h"
#include "Engine/Ui/Ui.h"
#include "InGame/Inventory/CurrencyUpgradeButton.h"
#include "InGame/Inventory/WeaponStatsView.h"
#include "InGame/Inventory/WeaponUnlockButton.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WeaponCellVM);

void WeaponCellVM::Describe(Fields& fields) {
  fields.Required("_weaponIcon", _weaponIcon);
  fields.Required("_nameText", _nameText);
  fields.Required("_levelText", _levelText);
  fields.Required("_unlockWeaponIconBgObj", _unlockWeaponIconBgObj);
  fields.Required("_lockWeaponIconBgObj", _lockWeaponIconBgObj);
  fields.Required("_equipBtn", _equipBtn);
  fields.Required("_unlockBackGroundObj", _unlockBackGroundObj);
  fields.Required("_lockBackGroundObj", _lockBackGroundObj);
  fields.Required("_equipFrameObj", _equipFrameObj);
  fields.Required("_equipIconBackgroundObj", _equipIconBackgroundObj);
  fields.Required("_unlockLevelGroupObj", _unlockLevelGroupObj);
  fields.Required("_unlockLevelText", _unlockLevelText);
  fields.Required("_stats", _stats);
  fields.Required("_statusLayoutGroup", _statusLayoutGroup);
  fields.Required("_nextDamageUpgradeIconObj", _nextDamageUpgradeIconObj);
  fields.Required("_nextSpeedUpgradeIconObj", _nextSpeedUpgradeIconObj);
  fields.Required("_nextDistanceUpgradeIconObj", _nextDistanceUpgradeIconObj);
  fields.Required("_upgradeCoinCountText", _upgradeCoinCountText);
  fields.Required("_unlockBtn", _unlockBtn);
  fields.Required("_currencyUpgradeBtn", _currencyUpgradeBtn);
  fields.Required("_rewardUpgradeBtn", _rewardUpgradeBtn);
  fields.Required("_maxBtnObj", _maxBtnObj);
}

void WeaponCellVM::Init(std::shared_ptr<WeaponCellModel> model) {
  // Has to come first, as the lines below read `_prop`. Icon, name and unlock condition are set
  // here once; `Refresh` leaves them alone, apart from the icon's colour.
  VM::Init(std::move(model));
  const WeaponDTO& weapon = _prop->WeaponDto;
  _weaponIcon->SetSprite(ResourceUtility::GetWeaponSprite(weapon.ImagePath));
  _nameText->SetText(weapon.Name);
  _unlockLevelText->SetText(weapon.UnlockConditionText);
  Refresh();
}

void WeaponCellVM::Bind() {
  // Each cell compares the current type with its own, so equipping one weapon clears the frame of
  // another without the cells knowing each other.
  WeaponService::I().CurrentWeaponType().Subscribe(
      this, [this](WeaponType type) { SwitchEquipUI(type == _prop->WeaponType); });
}

void WeaponCellVM::SetEvent() {
  _unlockBtn->OnClickButton({this, [this] { Unlock(); }});
  _equipBtn->OnClick().Subscribe(this, [this] { Equip(); });
  _currencyUpgradeBtn->OnClickButton({this, [this] { UpgradeByCurrency(); }});
  _rewardUpgradeBtn->OnClick().Subscribe(this, [this] { UpgradeByRewardAd(); });
}

void WeaponCellVM::Refresh() const {
  // The model holds a copy of the progress, so it is updated before anything is drawn from it.
  _prop->UpdateModel();
  _levelText->SetText(_prop->IsUnlock ? fmt::format("Lv {}", _prop->Level) : "");
  _stats->SetInfo(*_prop);
  RefreshLock();
  RefreshNextLevel();
  RefreshBtns();
}

void WeaponCellVM::RefreshLock() const {
  const bool isUnlock = _prop->IsUnlock;
  _unlockBackGroundObj->SetActive(isUnlock);
  _unlockWeaponIconBgObj->SetActive(isUnlock);
  _lockBackGroundObj->SetActive(!isUnlock);
  _lockWeaponIconBgObj->SetActive(!isUnlock);
  _unlockLevelGroupObj->SetActive(!isUnlock);
  _statusLayoutGroup->SetSpacing(isUnlock ? UnlockStatusSpacing : LockStatusSpacing);
  _weaponIcon->SetColor(isUnlock ? UnlockIconColor : LockIconColor);
}

void WeaponCellVM::RefreshNextLevel() const {
  const bool isUpgradable = _prop->IsEnableUpgrade();
  for (const auto& icon :
       {_nextDamageUpgradeIconObj, _nextSpeedUpgradeIconObj, _nextDistanceUpgradeIconObj}) {
    icon->SetActive(isUpgradable);
  }
  // The model works out a price only while an upgrade is possible, so otherwise the old text is
  // left in place.
  if (isUpgradable) _upgradeCoinCountText->SetText(std::to_string(_prop->UpgradePrice()));
}

void WeaponCellVM::RefreshBtns() const {
  const WeaponCellModel& weapon = *_prop;
  // The video stands in for coins only. With a price of 50 coins and 30 in the wallet, the video
  // button replaces the currency button if the service allows it; a price in dollars that is not
  // covered keeps the currency button, shown as short.
  const bool offersVideo = weapon.IsEnableUpgrade() && weapon.IsUpgradeByCoin &&
                           !weapon.IsEnoughCoin() &&
                           WeaponService::I().CanUpgradeByAd(weapon.WeaponId);
  // The four conditions exclude each other, so exactly one button shows: unlock while locked, the
  // maximum mark at the last level, and otherwise either video or currency.
  _unlockBtn->GetObject().SetActive(!weapon.IsUnlock);
  _maxBtnObj->SetActive(weapon.IsUnlock && weapon.IsMaxLevel);
  _rewardUpgradeBtn->GetObject().SetActive(offersVideo);
  _currencyUpgradeBtn->GetObject().SetActive(weapon.IsEnableUpgrade() && !offersVideo);

  _unlockBtn->SetInfo(weapon.UnlockDollarCount(), weapon.IsEnoughUnlockDollar());
  // This also runs for a locked or maxed weapon, whose price may be 0 or left from an earlier
  // level; the button is hidden then.
  _currencyUpgradeBtn->SetInfo(weapon.IsUpgradeByCoin, weapon.UpgradePrice(),
                               weapon.CanPayUpgrade());
}

void WeaponCellVM::SwitchEquipUI(bool isEquipped) const {
  _equipFrameObj->SetActive(isEquipped);
  _equipIconBackgroundObj->SetActive(isEquipped);
}

void WeaponCellVM::Equip() const {
  if (_prop->IsUnlock) WeaponService::I().EquipWeapon(_prop->WeaponId);
}

void WeaponCellVM::Unlock() const {
  // Reads the state before the check, so that neither an outdated lock nor an outdated button
  // decides whether dollars are taken.
  Refresh();
  if (_prop->IsUnlock || !_prop->IsEnoughUnlockDollar()) return;
  WalletService::I().RemoveDollar(_prop->UnlockDollarCount());
  WeaponService::I().UnlockWeapon(_prop->WeaponId);
  Bus::Publish(UpdateInventoryNoti{});
  // The model still holds the locked state read above. Without reading it again, `Equip` could
  // find the weapon locked and do nothing.
  Refresh();
  Equip();
  PlaySound();
}

void WeaponCellVM::UpgradeByCurrency() {
  // `PayUpgrade` has already read the progress again and taken nothing on failure, so the redraw
  // brings the row in line with what it found.
  if (!_prop->PayUpgrade()) return Refresh();
  WeaponService::I().ResetAdContinuousUpgradeCount(_prop->WeaponId);
  Upgrade();
}

void WeaponCellVM::UpgradeByRewardAd() {
  // Nothing is taken from the wallet on this path; the upgrade is counted as one more in a row by
  // video, a count that a paid upgrade resets.
  const auto onSuccess = [this] {
    WeaponService::I().AddAdContinuousUpgradeCount(_prop->WeaponId);
    Upgrade();
  };
  const auto onWillShow = [this] {
    const int stage = StageProgressService::I().GetStageIdForAnalytics();
    AnalyticsService::I().SendRewardType(RewardVideoAdType::WeaponUpgrade);
    AnalyticsService::I().SendRewardWeaponUpgradeEvent(_prop->WeaponType, stage);
  };
  AdService::I().ShowRewardVideoAd({this, onSuccess}, nullptr, {this, onWillShow});
}

// Expects the price to be settled by the caller. The signal goes out last, when the row is redrawn
// and the weapon equipped.
void WeaponCellVM::Upgrade() {
  WeaponService::I().UpgradeWeapon(_prop->WeaponId);
  Refresh();
  Equip();
  PlaySound();
  _onUpgrade.Emit();
}

void WeaponCellVM::PlaySound() const {
  // The sound is optional: a cell without the component stays silent.
  if (const auto sound = GetComponent<SoundEffect>()) sound->Play();
}

}  // namespace Ravelin::InGame
