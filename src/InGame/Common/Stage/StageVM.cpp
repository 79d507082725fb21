/*
 * Brings up one stage from its parts in the scene and restyles it as it changes hands. Init gives
 * the model to the VM base, then passes sub-models and the road on to the map, the spawners, the
 * nests and the turret shops, in an order where later steps use what earlier ones set. The
 * handlers from Bind turn the model's captured, sheltered and current flags into what is shown or
 * hidden. The ground colour is started apart from them by InitGroundColor, which needs an
 * initialised stage.
 */
#include "InGame/Common/Stage/StageVM.h"

#include "Engine/Spline/Spline.h"
#include "Engine/Spline/SplineProjector.h"
#include "InGame/Camera/DynamicCulling.h"
#include "InGame/Common/Area/BeginFightArea.h"
#include "InGame/Common/BaseCamp/BaseCampStopPoint.h"
#include "InGame/Common/Capture/CaptureAreaBaseVM.h"
#include "InGame/Common/Cinema/BossAppearCinemaPlayerBase.h"
#include "InGame/Common/Cinema/BossReleasingCinemaPlayer.h"
#include "InGame/Common/Cinema/CinemaManager.h"
#include "InGame/Common/FieldAlly/FieldAllyManager.h"
#include "InGame/Common/Gate/GateGroup.h"
#include "InGame/Common/Gate/ShelterGroup.h"
#include "InGame/Common/Road/Road.h"
#include "InGame/Common/Spawner/EnemySpawnerVM.h"
#include "InGame/Common/Spawner/FieldEnemySpawnerVM.h"
#include "InGame/Common/TrialWeapon/TrialWeaponGroup.h"
#include "InGame/Turret/TurretShopVM.h"
#include "Shared/Service/Turret/TurretShopService.h"

namespace Ravelin::InGame {

namespace {

// Both shop roots are optional fields, so a stage without one yields an empty list here.
std::vector<Ref<TurretShopVM>> ShopsBelow(const Ref<SceneObject>& root) {
  if (!root) return {};
  return root->GetComponentsInChildren<TurretShopVM>();
}

// std::invoke lets the action be a lambda that takes the shop or a pointer to a member such as
// &TurretShopVM::Show.
void ForEach(const std::vector<Ref<TurretShopVM>>& shops, auto action) {
  for (const auto& shop : shops) {
    std::invoke(action, *shop);
  }
}

}  // namespace

REGISTER_COMPONENT(StageVM);

void StageVM::Describe(Fields& fields) {
  fields.Required("_captureArea", _captureArea);
  fields.Required("_map", _map);
  fields.Required("_baseCampStopPoint", _baseCampStopPoint);
  fields.Required("_road", _road);
  fields.Required("_beginFightArea", _beginFightArea);
  fields.Required("_playerSpawnLocation", _playerSpawnLocation);
  fields.Required("_firstFieldEnemySpawner", _firstFieldEnemySpawner);
  fields.Required("_lastFieldEnemySpawner", _lastFieldEnemySpawner);
  fields.Required("_fieldBossEnemySpawner", _fieldBossEnemySpawner);
  fields.Required("_gatherLocation", _gatherLocation);
  fields.Required("_enemySpawnersRoot", _enemySpawnersRoot);
  fields("_turretShopRoot", _turretShopRoot);
  fields("_baseCampTurretShopRoot", _baseCampTurretShopRoot);
  fields.Required("_gateGroup", _gateGroup);
  fields.Required("_dynamicCulling", _dynamicCulling);
  fields("_bossReleaseCinema", _bossReleaseCinema);
  fields("_bossAppearCinema", _bossAppearCinema);
  fields.Required("_playerShelterGroup", _playerShelterGroup);
  fields.Required("_enemyShelterGroup", _enemyShelterGroup);
  fields.Required("_npcShelterGroup", _npcShelterGroup);
  fields.Required("_neutralShelterGroup", _neutralShelterGroup);
  fields.Required("_fieldAllyManager", _fieldAllyManager);
  fields.Required("_trialWeaponGroup", _trialWeaponGroup);
  fields.Required("_cinemaManager", _cinemaManager);
  fields("_hasBaseCampSpot", _hasBaseCampSpot);
  fields("_shouldPlayBossIntroUponClear", _shouldPlayBossIntroUponClear);
  fields("_stageId", _stageId);
  fields("_shouldInitSelf", _shouldInitSelf);
}

void StageVM::OnStart() {
  // A model that was already given stays: a second Init would replace it and set up every part
  // again.
  if (_shouldInitSelf && !_prop) Init(std::make_shared<StageModel>());
}

void StageVM::Init(std::shared_ptr<StageModel> model) {
  // The shop lists are filled before the model is bound, because the handlers from Bind walk them
  // and would find no shops to show or hide.
  _turretShops = ShopsBelow(_turretShopRoot);
  _baseCampTurretShops = ShopsBelow(_baseCampTurretShopRoot);
  VM::Init(std::move(model));
  // The two flags are fallbacks, so they go in before the master data is loaded and a row can
  // still replace them.
  _prop->SetHasBaseCampSpot(_hasBaseCampSpot);
  _prop->SetShouldPlayBossIntroUponClear(_shouldPlayBossIntroUponClear);
  _prop->LoadMasterData(_stageId);
  _prop->SetRoad(_road);

  _map->Init(_prop->Map);
  _captureArea->Init(_prop->CaptureArea);
  _captureArea->Hide();
  _beginFightArea->Init();
  _beginFightArea->Hide(/*isInstant=*/true);
  // Must precede the field groups: InitFieldGroup reads the gather position that is projected on
  // this spline.
  _gatherLocation->SetSpline(_road->SplineComputer());
  InitFieldGroup(*_firstFieldEnemySpawner, _prop->FirstFieldEnemySpawner);
  InitFieldGroup(*_lastFieldEnemySpawner, _prop->LastFieldEnemySpawner);
  // This group is spawned but kept out of sight. OnHeldByEnemy shows the first group and the boss,
  // not this one.
  _lastFieldEnemySpawner->HideEnemies();
  _fieldAllyManager->Init(_prop->FieldAllyManager);
  InitBossGroup();
  _baseCampStopPoint->SetRoad(*_road);
  InitNests();
  ForEach(AllTurretShops(), [this](TurretShopVM& shop) { InitTurretShop(shop); });
  // The id comes from the model, since _stageId may still be its default of -1.
  _beginFightArea->SetWayPointID(_prop->StageId());
  _cinemaManager->Init();
  _trialWeaponGroup->SubscribeTrialWeapons(_prop->StageId());
}

void StageVM::InitFieldGroup(FieldEnemySpawnerVM& group,
                             const std::shared_ptr<FieldEnemySpawnerModel>& model) const {
  group.Init(model);
  // The gather position is set before the enemies spawn, so that they have it from the start.
  model->SetGatherPosition(_gatherLocation->Result().position);
  model->SpawnEnemies();
}

void StageVM::InitBossGroup() const {
  // Without a boss the spawner gets no model here, yet OnCaptured and OnHeldByEnemy still call it
  // to hide or show its enemies.
  if (!_prop->ShouldSpawnBoss()) return _fieldBossEnemySpawner->HideEnemies();
  InitFieldGroup(*_fieldBossEnemySpawner, _prop->FieldBossEnemySpawner);
  _prop->FieldBossEnemySpawner->MarkAsBosses();
}

void StageVM::InitNests() const {
  for (const auto& nest : _enemySpawnersRoot->GetComponentsInChildren<EnemySpawnerVM>()) {
    const std::shared_ptr<EnemySpawnerModel> model = _prop->AddEnemySpawner();
    nest->Init(model);
    model->SetRoad(_road);
  }
}

void StageVM::InitTurretShop(TurretShopVM& shop) const {
  // The count of shops so far is the new shop's id in the save, so it is read before
  // AddTurretShop. With two base camp shops and three field shops, the former get 0 and 1, the
  // latter 2, 3 and 4. Another order would give shops each other's saved levels.
  const int localId = static_cast<int>(_prop->TurretShops().size());
  const int savedLevel = TurretShopService::I().GetSavedUpgradeLevel(_prop->StageId(), localId);
  const std::shared_ptr<TurretShopModel> model = _prop->AddTurretShop();
  model->SetStageId(_prop->StageId());
  model->SetShopSaveDataLocalId(localId);
  shop.Init(model);
  model->SetUpgradeLevel(savedLevel, /*playEffect=*/false);
}

std::vector<Ref<TurretShopVM>> StageVM::AllTurretShops() const {
  std::vector<Ref<TurretShopVM>> shops = _baseCampTurretShops;
  shops.insert(shops.end(), _turretShops.begin(), _turretShops.end());
  return shops;
}

void StageVM::SetTurretShopsShown(bool isShown) const {
  // Those of the field come first; the order in which they wake orders their triggers.
  for (const auto* shops : {&_turretShops, &_baseCampTurretShops}) {
    // This order is the reverse of AllTurretShops, which serves the save numbering, so the two
    // can't stand in for each other.
    ForEach(*shops, isShown ? &TurretShopVM::Show : &TurretShopVM::Hide);
  }
}

void StageVM::Bind() {
  _prop->IsCaptured().Subscribe(
      this, [this](bool isCaptured) { isCaptured ? OnCaptured() : OnHeldByEnemy(); });
  // OnCaptured shows the shops and PlayShelterAnimation hides them again, so on a stage that is
  // both captured and sheltered the shelter has to be handled last.
  _prop->IsSheltered().Subscribe(this, [this](bool isSheltered) {
    isSheltered ? PlayShelterAnimation() : _npcShelterGroup->Hide(/*isInstant=*/true);
  });
  _prop->IsCurrentStage().Subscribe(
      this, [this](bool isCurrent) { _dynamicCulling->SetCullingForceVisibility(isCurrent); });
}

void StageVM::OnCaptured() const {
  _firstFieldEnemySpawner->HideEnemies();
  _fieldBossEnemySpawner->HideEnemies();
  _enemySpawnersRoot->SetActive(false);
  _gateGroup->Open(/*isInstant=*/true);
  SetTurretShopsShown(true);
}

// The NPC shelters are left alone here; the handler of IsSheltered hides them.
void StageVM::OnHeldByEnemy() const {
  _firstFieldEnemySpawner->ShowEnemies();
  _fieldBossEnemySpawner->ShowEnemies();
  _fieldAllyManager->HideAllies();
  _playerShelterGroup->Hide(/*isInstant=*/true);
  _neutralShelterGroup->Hide(/*isInstant=*/true);
  _enemyShelterGroup->Show(/*isInstant=*/true);
  SetTurretShopsShown(false);
}

// Call it once for a stage: while the enemy holds it, each call adds another subscription that
// would play the capture change again.
void StageVM::InitGroundColor() {
  if (_prop->IsCaptured().Value()) {
    const bool isSheltered = _prop->IsSheltered().Value();
    _map->InitGroundColor(isSheltered ? AreaType::Shelter : AreaType::Player);
    ShowCapturedShelters(/*isInstant=*/true);
    // The NPC shelters stand where the neutral ones grew, as once the camp has moved on in play.
    if (isSheltered) _neutralShelterGroup->Hide(/*isInstant=*/true);
    return;
  }
  _map->InitGroundColor(AreaType::Enemy);
  // The stage is not captured on this branch, so the first true is the capture itself. First()
  // then ends the subscription, and the change plays once, animated rather than instant.
  _prop->IsCaptured().Where(std::identity()).First().Subscribe(this, [this] {
    ShowCapturedShelters(/*isInstant=*/false);
    _map->PlayChangeGroundColorAnimation(AreaType::Player);
  });
}

void StageVM::ShowCapturedShelters(bool isInstant) const {
  _enemyShelterGroup->Hide(isInstant);
  _playerShelterGroup->Show(isInstant);
  _neutralShelterGroup->Show(isInstant);
}

void StageVM::PlayShelterAnimation() const {
  _neutralShelterGroup->Hide(/*isInstant=*/false);
  _npcShelterGroup->Show(/*isInstant=*/false);
  _map->PlayChangeGroundColorAnimation(AreaType::Shelter);
  SetTurretShopsShown(false);
}

void StageVM::OnFightStart() const {
  _gateGroup->Open(/*isInstant=*/false);
  // The base camp's shops stay as they are until the capture shows both lists.
  ForEach(_turretShops, &TurretShopVM::Show);
}

void StageVM::BlockPlayerFromPurchasing() const {
  ForEach(AllTurretShops(), &TurretShopVM::BlockPlayer);
}

void StageVM::UnblockPlayerFromPurchasing() const {
  ForEach(AllTurretShops(), &TurretShopVM::UnblockPlayer);
}

void StageVM::CloseGate() const { _gateGroup->Close(/*isInstant=*/true); }

// The boss spawner is left out, so its enemies are not touched by this call.
void StageVM::KillReleasedFieldEnemies() const {
  _firstFieldEnemySpawner->KillReleasedEnemies();
  _lastFieldEnemySpawner->KillReleasedEnemies();
}

// Both calls turn the switch that Bind also sets from IsCurrentStage, and the last one wins.
// EnableAutoCulling therefore gives even the current stage back to the culling until that flag
// next changes.
void StageVM::DisableAutoCulling() const { _dynamicCulling->SetCullingForceVisibility(true); }
void StageVM::EnableAutoCulling() const { _dynamicCulling->SetCullingForceVisibility(false); }

// Call it before Init, which hands _road to the model, the gather location, the nests and the stop
// point. The first road is kept: after own road A is replaced by B and then C, _road is C and
// LocalRoad() still returns A.
void StageVM::SetRoadSerializeField(Ref<Road> road) {
  if (!_localRoad) _localRoad = _road;
  _road = road;
}

}  // namespace Ravelin::InGame
