#pragma once

#include <vector>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"

namespace Ravelin {

/// What each turret spot sells, and what has been built on it. Level 0 is an empty spot.
class TurretShopService : public Singleton<TurretShopService> {
 public:
  /// A shop's turrets in the order in which they are bought; empty for an unknown shop.
  std::vector<const TurretShopUpgradeDTO*> GetUpgradeData(int shopId) const;

  int GetSavedUpgradeLevel(int stage, int localId) const;
  void SetUpgradeLevel(int stage, int localId, int level);
  void SaveUpgradeLevel() { _spots.SaveAll(); }
  /// Empties every spot.
  void ResetUpgradeLevel();

 private:
  PlayerTurretShopDTO* Find(int stage, int localId) const;

  PlayerTurretShopDAO& _spots = DBModel::I().Player.PlayerTurretShop;
  bool _shouldSaveEvenInFight = true;
};

}  // namespace Ravelin
