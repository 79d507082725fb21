#pragma once

#include "InGame/Inventory/WeaponLevelData.h"
#include "Shared/MVVM/Model.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

/// One weapon of the inventory, owned or not.
class WeaponCellModel final : public Model, public WeaponLevelData {
 public:
  using WeaponLevelData::WeaponLevelData;

  void UpdateModel() { UpdateData(); }
  int UnlockDollarCount() const { return WeaponDto.UnlockDollar; }
  bool IsEnoughUnlockDollar() const {
    return WalletService::I().Dollar().Value() >= UnlockDollarCount();
  }
  /// Whether the wallet covers its next step: the unlock, or the next level.
  bool CanBuyNextStep() const {
    return !IsMaxLevel && (IsUnlock ? CanPayUpgrade() : IsEnoughUnlockDollar());
  }
};

}  // namespace Ravelin::InGame
