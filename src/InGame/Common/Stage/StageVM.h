#pragma once

#include "InGame/Common/Stage/StageModel.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class SplineProjector;
}  // namespace Engine

namespace Ravelin::InGame {

class BaseCampStopPoint;
class BeginFightArea;
class BossAppearCinemaPlayerBase;
class BossReleasingCinemaPlayer;
class CaptureAreaBaseVM;
class CinemaManager;
class DynamicCulling;
class FieldAllyManager;
class FieldEnemySpawnerVM;
class GateGroup;
class ShelterGroup;
class TrialWeaponGroup;
class TurretShopVM;

/// The root of a stage's template. It brings everything on the stage to life, and changes its look
/// as the stage changes hands.
class StageVM final : public VM<StageModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<StageModel> model) override;
  /// Gives the ground and the shelters the look of the stage's state, at once.
  void InitGroundColor();
  /// The tents go up and the ground changes, as the base camp moves on past this stage.
  void PlayShelterAnimation() const;

  void OnFightStart() const;
  void CloseGate() const;
  void BlockPlayerFromPurchasing() const;
  void UnblockPlayerFromPurchasing() const;
  void KillReleasedFieldEnemies() const;
  void DisableAutoCulling() const;
  void EnableAutoCulling() const;

  /// Replaces the stage's own piece of road by the field's.
  void SetRoadSerializeField(Ref<Road> road);
  const Ref<Road>& LocalRoad() const { return _localRoad ? _localRoad : _road; }

  int StageId() const { return _stageId; }
  Ref<MeshRenderer> GroundRenderer() const { return _map->GroundRenderer(); }
  const Ref<CaptureAreaBaseVM>& CaptureArea() const { return _captureArea; }
  const Ref<BaseCampStopPoint>& GetBaseCampStopPoint() const { return _baseCampStopPoint; }
  const Ref<BeginFightArea>& GetBeginFightArea() const { return _beginFightArea; }
  const Ref<Transform>& PlayerSpawnLocation() const { return _playerSpawnLocation; }
  const Ref<FieldEnemySpawnerVM>& FirstFieldEnemySpawner() const { return _firstFieldEnemySpawner; }
  const Ref<FieldEnemySpawnerVM>& LastFieldEnemySpawner() const { return _lastFieldEnemySpawner; }
  const Ref<FieldEnemySpawnerVM>& FieldBossEnemySpawner() const { return _fieldBossEnemySpawner; }
  const Ref<GateGroup>& GetGateGroup() const { return _gateGroup; }
  const Ref<ShelterGroup>& PlayerShelterGroup() const { return _playerShelterGroup; }
  const Ref<FieldAllyManager>& GetFieldAllyManager() const { return _fieldAllyManager; }
  const Ref<TrialWeaponGroup>& GetTrialWeaponGroup() const { return _trialWeaponGroup; }
  const Ref<CinemaManager>& GetCinemaManager() const { return _cinemaManager; }
  const Ref<BossReleasingCinemaPlayer>& BossReleaseCinema() const { return _bossReleaseCinema; }
  const Ref<BossAppearCinemaPlayerBase>& BossAppearCinema() const { return _bossAppearCinema; }
  const std::vector<Ref<TurretShopVM>>& TurretShops() const { return _turretShops; }
  const std::vector<Ref<TurretShopVM>>& BaseCampTurretShops() const { return _baseCampTurretShops; }

 private:
  void OnStart() override;
  void Bind() override;
  void InitFieldGroup(FieldEnemySpawnerVM& group,
                      const std::shared_ptr<FieldEnemySpawnerModel>& model) const;
  void InitBossGroup() const;
  void InitNests() const;
  void InitTurretShop(TurretShopVM& shop) const;
  /// In the order that numbers them in the save: those of the base camp first.
  std::vector<Ref<TurretShopVM>> AllTurretShops() const;
  void SetTurretShopsShown(bool isShown) const;
  void OnCaptured() const;
  void OnHeldByEnemy() const;
  void ShowCapturedShelters(bool isInstant) const;

  Ref<CaptureAreaBaseVM> _captureArea;
  Ref<MapVM> _map;
  Ref<BaseCampStopPoint> _baseCampStopPoint;
  Ref<Road> _road;
  Ref<Road> _localRoad;
  Ref<BeginFightArea> _beginFightArea;
  Ref<Transform> _playerSpawnLocation;
  Ref<FieldEnemySpawnerVM> _firstFieldEnemySpawner;
  Ref<FieldEnemySpawnerVM> _lastFieldEnemySpawner;
  Ref<FieldEnemySpawnerVM> _fieldBossEnemySpawner;
  Ref<SplineProjector> _gatherLocation;
  Ref<SceneObject> _enemySpawnersRoot;
  Ref<SceneObject> _turretShopRoot;
  Ref<SceneObject> _baseCampTurretShopRoot;
  Ref<GateGroup> _gateGroup;
  Ref<DynamicCulling> _dynamicCulling;
  Ref<BossReleasingCinemaPlayer> _bossReleaseCinema;
  Ref<BossAppearCinemaPlayerBase> _bossAppearCinema;
  Ref<ShelterGroup> _playerShelterGroup;
  Ref<ShelterGroup> _enemyShelterGroup;
  Ref<ShelterGroup> _npcShelterGroup;
  Ref<ShelterGroup> _neutralShelterGroup;
  Ref<FieldAllyManager> _fieldAllyManager;
  Ref<TrialWeaponGroup> _trialWeaponGroup;
  Ref<CinemaManager> _cinemaManager;
  /// These two serve when the master data has no row for the stage.
  bool _hasBaseCampSpot = false;
  bool _shouldPlayBossIntroUponClear = false;
  /// Its position in the field; -1 keeps the id of the layout's row.
  int _stageId = -1;
  bool _shouldInitSelf = false;
  std::vector<Ref<TurretShopVM>> _turretShops;
  std::vector<Ref<TurretShopVM>> _baseCampTurretShops;
};

}  // namespace Ravelin::InGame
