/*
 * Pairs the master list of turret upgrades with the saved level of each spot. A spot is identified
 * by stage and local id and gets a row only when its level is first set, so a missing row reads as
 * 0.
 */
#include "Shared/Service/Turret/TurretShopService.h"

namespace Ravelin {

std::vector<const TurretShopUpgradeDTO*> TurretShopService::GetUpgradeData(int shopId) const {
  return DBModel::I().Game.TurretShopUpgrade.Where(
      [&](const auto& row) { return row.ShopId == shopId; });
}

int TurretShopService::GetSavedUpgradeLevel(int stage, int localId) const {
  const PlayerTurretShopDTO* spot = Find(stage, localId);
  return spot ? spot->Level : 0;
}

void TurretShopService::SetUpgradeLevel(int stage, int localId, int level) {
  PlayerTurretShopDTO* spot = Find(stage, localId);
  if (!spot) spot = &_spots.Add({.Id = _spots.CreateIndex(), .LocalId = localId, .Stage = stage});
  spot->Level = level;
  if (_shouldSaveEvenInFight) SaveUpgradeLevel();
}

void TurretShopService::ResetUpgradeLevel() {
  // The rows stay and only their levels are cleared, so later changes reuse them.
  for (PlayerTurretShopDTO& spot : _spots.Values())
    spot.Level = 0;
  SaveUpgradeLevel();
}

PlayerTurretShopDTO* TurretShopService::Find(int stage, int localId) const {
  return _spots.Find([&](const auto& row) { return row.Stage == stage && row.LocalId == localId; });
}

}  // namespace Ravelin
