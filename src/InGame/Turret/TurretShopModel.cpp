/*
 * Holds a turret spot's levels, moves between them, publishes the price and saves progress.
 * Loading rows changes neither level nor price, so `SetUpgradeLevel` has to follow for the price
 * to fit them.
 */
#include "InGame/Turret/TurretShopModel.h"

#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/Turret/TurretService.h"
#include "Shared/Service/Turret/TurretShopService.h"

namespace Ravelin::InGame {

void TurretShopModel::LoadMasterData(int shopId) {
  if (shopId != kOwnId) _shopId = shopId;
  const auto rows = TurretShopService::I().GetUpgradeData(_shopId);
  // The new shop id is kept even so.
  if (rows.empty()) return;
  _upgradeDatas.clear();
  for (const TurretShopUpgradeDTO* row : rows) {
    _upgradeDatas.push_back({.TurretPrefab = TurretService::I().GetTurretPrefab(row->TurretId),
                             .Price = row->Price,
                             .TurretId = row->TurretId});
  }
}

const TurretUpgradeData* TurretShopModel::GetCurrentUpgradeData() const {
  // Without levels, level 0 fails this check too, which yields null and then `kNoPrice`.
  const auto level = static_cast<std::size_t>(_upgradeLevel.Value());
  return level < _upgradeDatas.size() ? &_upgradeDatas[level] : nullptr;
}

int TurretShopModel::CurrentPrice() const {
  const TurretUpgradeData* level = GetCurrentUpgradeData();
  return level ? level->Price : kNoPrice;
}

void TurretShopModel::SetUpgradeLevel(int level, bool playEffect) {
  // Set before the level, whose subscribers may ask for it while they run.
  _shouldPlayEffect = playEffect;
  // With 3 levels, a request for 5 ends at 2; without levels it ends at 0.
  _upgradeLevel.Set(std::clamp(level, 0, LastLevel()));
  _price.Set(CurrentPrice());
  if (_shopSaveDataLocalId >= 0 && _stageId >= 0 && _upgradeLevel.Value() >= 1) {
    TurretShopService::I().SetUpgradeLevel(_stageId, _shopSaveDataLocalId, _upgradeLevel.Value());
  }
}

void TurretShopModel::Upgrade() {
  SetUpgradeLevel(_upgradeLevel.Value() + 1, /*playEffect=*/true);
  const StageProgressService& progress = StageProgressService::I();
  AnalyticsService::I().SendTurretPurchase(progress.GetStageIdForAnalytics(),
                                           progress.CurrentWave());
}

}  // namespace Ravelin::InGame
