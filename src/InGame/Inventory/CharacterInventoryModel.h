#pragma once

#include "InGame/Inventory/BaseInventoryVM.h"

namespace Ravelin::InGame {

/// The survivor's level and stats, and what the next upgrade costs and adds.
class CharacterInventoryModel final : public BaseInventoryModel {
 public:
  CharacterInventoryModel() { UpdateModel(); }
  void UpdateModel();

  int Level = 0;
  int Exp = 0;
  int MaxExp = 0;
  bool IsMaxLevel = false;
  int UpgradeCount = 0;
  float MaxHp = 0;
  float Recovery = 0;
  float Speed = 0;
  // In percent.
  float NextHpUpgradeRate = 0;
  float NextRecoveryUpgradeRate = 0;
  float NextSpeedUpgradeRate = 0;
  bool IsMaxUpgradeCount = false;
  int UpgradeCoinCount = 0;
  /// Each level above the first allows one upgrade for coins.
  bool CanCoinUpgrade = false;

 private:
  void UpdateRates();
};

}  // namespace Ravelin::InGame
