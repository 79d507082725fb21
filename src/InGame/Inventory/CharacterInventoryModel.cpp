/*
 * Copies the player's status from its service into plain fields for the view, and works out from
 * them whether coins can buy an upgrade and what it would add.
 */
#include "InGame/Inventory/CharacterInventoryModel.h"

#include <algorithm>

#include "InGame/Inventory/StatusUpgradeRateText.h"
#include "Shared/Service/PlayerStatusService.h"

namespace Ravelin::InGame {

void CharacterInventoryModel::UpdateModel() {
  const PlayerStatusService& status = PlayerStatusService::I();
  Level = status.Level().Value();
  Exp = status.Exp().Value();
  MaxExp = status.MaxExp().Value();
  IsMaxLevel = status.IsMaxLevel();
  UpgradeCount = status.UpgradeCount();
  MaxHp = status.MaxHp().Value();
  Recovery = status.Recovery().Value();
  Speed = status.Speed().Value();
  IsMaxUpgradeCount = status.IsMaxUpgradeCount();
  UpgradeCoinCount = status.GetUpgradeCoinCount();
  // At level 3 the counts 0 and 1 pass and 2 does not, however many coins there are.
  CanCoinUpgrade = !IsMaxUpgradeCount && UpgradeCount < Level - 1 &&
                   WalletService::I().Coin().Value() >= UpgradeCoinCount;
  // At the maximum the rates keep their earlier values, so readers must check IsMaxUpgradeCount
  // before using them.
  if (!IsMaxUpgradeCount) UpdateRates();
}

void CharacterInventoryModel::UpdateRates() {
  const CharacterStatusDTO* next = nullptr;
  for (const CharacterStatusDTO& row : PlayerStatusService::I().CharacterStatusList()) {
    next = &row;  // The last row stands in for a missing one.
    if (row.UpgradeCount == UpgradeCount + 1) break;
  }
  if (!next) return;
  NextHpUpgradeRate = UpgradeRate(MaxHp, next->MaxHp);
  NextRecoveryUpgradeRate = UpgradeRate(Recovery, next->Recovery);
  NextSpeedUpgradeRate = UpgradeRate(Speed, next->Speed);
}

}  // namespace Ravelin::InGame
