/*
 * Loads a stage's numbers from its data rows and passes changes on to the models that stand on the
 * stage.
 */
#include "InGame/Common/Stage/StageModel.h"

#include "InGame/Turret/TurretShopModel.h"
#include "Shared/Service/BossService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/StageService.h"

namespace Ravelin::InGame {

StageModel::StageModel(int stageId)
    : _stageId(stageId), _shouldSpawnBoss(ParameterService::I().GetBool("should_spawn_boss")) {}

void StageModel::LoadMasterData(int stageId) {
  if (stageId >= 0) _stageId = stageId;
  // Looked up before the check for a stage row, so the boss is updated even when that row does not
  // exist.
  _stageBoss = BossService::I().GetStageBoss(_stageId);
  const StageDTO* row = StageService::I().GetStageData(_stageId);
  if (!row) return;
  _clearCoins = row->Coin;
  // This flag and the boss intro need exactly 1, whereas the result ad accepts any value but 0.
  _hasBaseCampSpot = row->IsCheckPoint == 1;
  _shouldPlayBossIntroUponClear = row->PlayBossIntro == 1;
  _autoBaseCampLevel = row->BaseCampLevel;
  _droneStatusId = row->DroneStatusLevel;
  _isShowResultInterAd = row->IsShowResultAd != 0;
  _minReleaseDelay = row->MinReleaseDelay;
  _maxReleaseDelay = row->MaxReleaseDelay;
}

std::shared_ptr<EnemySpawnerModel> StageModel::AddEnemySpawner() {
  // The stage and the caller share the new model.
  return _enemySpawners.emplace_back(std::make_shared<EnemySpawnerModel>());
}

std::shared_ptr<TurretShopModel> StageModel::AddTurretShop() {
  return _turretShops.emplace_back(std::make_shared<TurretShopModel>());
}

void StageModel::InstantCapture() const {
  for (const auto& nest : _enemySpawners) {
    // Set before the destruction, so that whoever reacts to that already finds the flag.
    nest->SetIsInstantDestroy(true);
    nest->SetIsDestroyed(true);
  }
}

void StageModel::SetRoad(Ref<Road> road) {
  _road.Set(road);
  // The groups are created with the stage, so none of them is null here.
  for (const auto& group : {FirstFieldEnemySpawner, LastFieldEnemySpawner, FieldBossEnemySpawner}) {
    group->SetRoad(road);
  }
}

}  // namespace Ravelin::InGame
