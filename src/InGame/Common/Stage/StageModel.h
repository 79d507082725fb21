/*
 * Holds a stage's state as plain values, observable properties and child models. Readers get the
 * properties read-only, and changes go through the setters. Nests and shops are added one by one,
 * while the capture area, the field groups, the allies and the map are created with the stage and
 * stay the same objects for its whole life.
 */
#pragma once

#include <memory>
#include <vector>

#include "InGame/Common/Capture/CaptureAreaModel.h"
#include "InGame/Common/FieldAlly/FieldAllyManagerModel.h"
#include "InGame/Common/Map/MapVM.h"
#include "InGame/Common/Spawner/EnemySpawnerModel.h"
#include "InGame/Common/Spawner/FieldEnemySpawnerModel.h"
#include "Shared/Database/Game/FieldRows.h"

namespace Ravelin::InGame {

// A shared_ptr can hold this incomplete type, but code that creates a shop or uses its members
// needs the full header.
class TurretShopModel;

/// One stage of the field: who holds it, its numbers, and the models of what stands on it. It
/// outlives the stage's scene object.
class StageModel : public Model {
 public:
  explicit StageModel(int stageId = 0);

  /// An id of 0 or more replaces the stage's own. Without a row the values stay as they are.
  void LoadMasterData(int stageId);
  int StageId() const { return _stageId; }
  // Changes the id alone. The numbers follow only with LoadMasterData, where a negative argument
  // keeps this id.
  void SetStageId(int id) { _stageId = id; }

  std::shared_ptr<EnemySpawnerModel> AddEnemySpawner();
  // This is the live list, so adding a nest while looping over it can invalidate the loop's
  // iterators.
  const std::vector<std::shared_ptr<EnemySpawnerModel>>& EnemySpawners() const {
    return _enemySpawners;
  }
  std::shared_ptr<TurretShopModel> AddTurretShop();
  const std::vector<std::shared_ptr<TurretShopModel>>& TurretShops() const { return _turretShops; }
  /// Removes the nests without their animation.
  void InstantCapture() const;
  const ReadOnlyProperty<Ref<Road>>& GetRoad() const { return _road; }
  /// Also for the three field groups.
  void SetRoad(Ref<Road> road);

  const ReadOnlyProperty<bool>& IsCaptured() const { return _isCaptured; }
  void SetIsCaptured(bool isCaptured) { _isCaptured.Set(isCaptured); }
  const ReadOnlyProperty<bool>& CanCapture() const { return _canCapture; }
  void SetCanCapture(bool canCapture) { _canCapture.Set(canCapture); }
  /// Whether it lies behind the base camp. Set only when a saved game is restored.
  const ReadOnlyProperty<bool>& IsSheltered() const { return _isSheltered; }
  void SetIsSheltered(bool isSheltered) { _isSheltered.Set(isSheltered); }
  const ReadOnlyProperty<bool>& IsCurrentStage() const { return _isCurrentStage; }
  // StageManagerModel clears this on the former stage before it sets it on the new one, so two
  // stages of its list are not current at once.
  void SetIsCurrentStage(bool isCurrent) { _isCurrentStage.Set(isCurrent); }

  const StageBossDTO* StageBoss() const { return _stageBoss; }
  // False until LoadMasterData has found a boss for the stage. It does not depend on
  // ShouldSpawnBoss, which starts from a global parameter.
  bool IsBossStage() const { return _stageBoss != nullptr; }
  bool ShouldSpawnBoss() const { return _shouldSpawnBoss; }
  void SetShouldSpawnBoss(bool shouldSpawn) { _shouldSpawnBoss = shouldSpawn; }
  bool ShouldPlayBossIntroUponClear() const { return _shouldPlayBossIntroUponClear; }
  void SetShouldPlayBossIntroUponClear(bool shouldPlay) {
    _shouldPlayBossIntroUponClear = shouldPlay;
  }
  bool HasBaseCampSpot() const { return _hasBaseCampSpot; }
  void SetHasBaseCampSpot(bool hasSpot) { _hasBaseCampSpot = hasSpot; }
  int ClearCoins() const { return _clearCoins; }
  // A value set here lasts until LoadMasterData finds a row and overwrites it.
  void SetClearCoins(int coins) { _clearCoins = coins; }
  int AutoBaseCampLevel() const { return _autoBaseCampLevel; }
  void SetAutoBaseCampLevel(int level) { _autoBaseCampLevel = level; }
  int DroneStatusId() const { return _droneStatusId; }
  void SetDroneStatusId(int id) { _droneStatusId = id; }
  bool IsShowResultInterAd() const { return _isShowResultInterAd; }
  // FieldEnemySpawnerModel::ReleaseEnemies takes its maximum first. Both delays are floats, so
  // swapped arguments would still compile.
  float MinReleaseDelay() const { return _minReleaseDelay; }
  float MaxReleaseDelay() const { return _maxReleaseDelay; }

  // The const fixes the pointer and not the model behind it. None of these members can be emptied
  // or replaced, which is why SetRoad uses the groups without a check. They also make a StageModel
  // impossible to assign.
  const std::shared_ptr<CaptureAreaModel> CaptureArea = std::make_shared<CaptureAreaModel>();
  const std::shared_ptr<FieldEnemySpawnerModel> FirstFieldEnemySpawner =
      std::make_shared<FieldEnemySpawnerModel>();
  const std::shared_ptr<FieldEnemySpawnerModel> LastFieldEnemySpawner =
      std::make_shared<FieldEnemySpawnerModel>();
  const std::shared_ptr<FieldEnemySpawnerModel> FieldBossEnemySpawner =
      std::make_shared<FieldEnemySpawnerModel>();
  const std::shared_ptr<FieldAllyManagerModel> FieldAllyManager =
      std::make_shared<FieldAllyManagerModel>();
  const std::shared_ptr<MapModel> Map = std::make_shared<MapModel>();

 private:
  int _stageId;
  // Nests are only ever appended, and InstantCapture marks them as destroyed but leaves them in
  // the list.
  std::vector<std::shared_ptr<EnemySpawnerModel>> _enemySpawners;
  std::vector<std::shared_ptr<TurretShopModel>> _turretShops;
  Property<Ref<Road>> _road;
  Property<bool> _isCaptured;
  Property<bool> _canCapture;
  Property<bool> _isSheltered;
  Property<bool> _isCurrentStage;
  // Not owned; it is the row that BossService returned, or null for a stage without a boss.
  const StageBossDTO* _stageBoss = nullptr;
  // Has no default here because the constructor reads it from the parameters.
  bool _shouldSpawnBoss;
  bool _shouldPlayBossIntroUponClear = false;
  bool _hasBaseCampSpot = false;
  int _clearCoins = 0;
  int _autoBaseCampLevel = 0;
  int _droneStatusId = 0;
  bool _isShowResultInterAd = false;
  float _minReleaseDelay = 0;
  float _maxReleaseDelay = 0;
};

}  // namespace Ravelin::InGame
