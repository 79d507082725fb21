/*
 * Turns a weapon's saved progress and its upgrade rows into current stats, the next price and the
 * gains in percent. The fields are a snapshot that `UpdateData` renews; wallet checks read the
 * live balance against the stored price.
 */
#include "InGame/Inventory/WeaponLevelData.h"

#include <algorithm>

#include "InGame/Inventory/StatusUpgradeRateText.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

namespace {

/// For a level whose row names no price.
constexpr int kDefaultCoinPrice = 10;

}  // namespace

WeaponLevelData::WeaponLevelData(const WeaponDTO& weapon)
    : WeaponDto(weapon),
      WeaponId(weapon.WeaponId),
      WeaponType(ParseEnum<InGame::WeaponType>(weapon.Type).value_or(InGame::WeaponType::HG)),
      WeaponUpgrades(WeaponService::I().GetWeaponUpgradeList(weapon.WeaponId)) {
  UpdateData();
}

void WeaponLevelData::UpdateData() {
  IsUnlock = WeaponService::I().IsUnlockWeapon(WeaponId);
  Level = IsUnlock ? WeaponService::I().GetWeaponLevel(WeaponId) : 0;
  // With 5 rows, level 4 can still be upgraded and level 5 cannot. Without rows even a locked
  // weapon counts as maxed.
  IsMaxLevel = Level >= std::ssize(WeaponUpgrades);
  if (WeaponUpgrades.empty()) return;

  const WeaponUpgradeDTO& current = RowOf(Level, *WeaponUpgrades.front());
  Damage = current.Damage;
  Speed = current.Speed;
  Distance = current.Distance;
  // Price and rates keep their earlier values from here on, so readers check `IsEnableUpgrade`
  // first.
  if (!IsEnableUpgrade()) return;

  UpdatePrice(current);
  const WeaponUpgradeDTO& next = RowOf(Level + 1, *WeaponUpgrades.back());
  NextDamageUpgradeRate = UpgradeRate(Damage, next.Damage);
  NextSpeedUpgradeRate = UpgradeRate(Speed, next.Speed);
  NextDistanceUpgradeRate = UpgradeRate(Distance, next.Distance);
}

void WeaponLevelData::UpdatePrice(const WeaponUpgradeDTO& row) {
  // The price stands in the current level's row. Coins win if both are set: 20 coins and 5 dollars
  // cost 20 coins, while 0 and 5 cost 5 dollars.
  UpgradeCoinCount = row.Coin == 0 && row.Dollar == 0 ? kDefaultCoinPrice : row.Coin;
  UpgradeDollarCount = row.Dollar;
  IsUpgradeByCoin = UpgradeCoinCount != 0;
}

const WeaponUpgradeDTO& WeaponLevelData::RowOf(int level, const WeaponUpgradeDTO& fallback) const {
  const auto row = std::ranges::find(WeaponUpgrades, level, &WeaponUpgradeDTO::Level);
  return row == WeaponUpgrades.end() ? fallback : **row;
}

bool WeaponLevelData::IsEnoughCoin() const {
  return WalletService::I().Coin().Value() >= UpgradeCoinCount;
}

bool WeaponLevelData::IsEnoughUpgradeDollar() const {
  return WalletService::I().Dollar().Value() >= UpgradeDollarCount;
}

bool WeaponLevelData::PayUpgrade() {
  // Renews the snapshot so that the price fits the present level. The level itself is left for the
  // caller to raise.
  UpdateData();
  if (!IsEnableUpgrade() || !CanPayUpgrade()) return false;
  if (IsUpgradeByCoin) {
    WalletService::I().RemoveCoin(UpgradeCoinCount);
  } else {
    WalletService::I().RemoveDollar(UpgradeDollarCount);
  }
  return true;
}

}  // namespace Ravelin::InGame
