#pragma once

#include <vector>

#include "InGame/Weapon/WeaponType.h"
#include "Shared/Service/WeaponService.h"

namespace Ravelin::InGame {

/// A weapon's stats at its level, and what the next level costs and adds.
class WeaponLevelData {
 public:
  explicit WeaponLevelData(const WeaponDTO& weapon);
  /// Reads the weapon's progress anew.
  void UpdateData();

  bool IsEnableUpgrade() const { return IsUnlock && !IsMaxLevel; }
  bool IsEnoughCoin() const;
  bool IsEnoughUpgradeDollar() const;
  /// Both are in the currency of the next level.
  int UpgradePrice() const { return IsUpgradeByCoin ? UpgradeCoinCount : UpgradeDollarCount; }
  bool CanPayUpgrade() const { return IsUpgradeByCoin ? IsEnoughCoin() : IsEnoughUpgradeDollar(); }
  /// Takes the next level's price. False, with nothing taken, when that level cannot be bought.
  bool PayUpgrade();

  const WeaponDTO& WeaponDto;
  const int WeaponId;
  const InGame::WeaponType WeaponType;
  const std::vector<const WeaponUpgradeDTO*> WeaponUpgrades;
  bool IsUnlock = false;
  /// 0 while locked.
  int Level = 0;
  bool IsMaxLevel = false;
  float Damage = 0;
  float Speed = 0;
  float Distance = 0;
  // In percent.
  float NextDamageUpgradeRate = 0;
  float NextSpeedUpgradeRate = 0;
  float NextDistanceUpgradeRate = 0;
  bool IsUpgradeByCoin = false;
  int UpgradeCoinCount = 0;
  int UpgradeDollarCount = 0;

 private:
  const WeaponUpgradeDTO& RowOf(int level, const WeaponUpgradeDTO& fallback) const;
  void UpdatePrice(const WeaponUpgradeDTO& row);
};

}  // namespace Ravelin::InGame
