/*
 * Holds a nest's waves and the models of its enemies, and passes commands on as events.
 * LoadMasterData turns table rows into waves, from which the current wave number then picks one.
 * Playing, cancelling and pausing are left to whoever subscribes, while killing enemies and
 * sending bosses back act directly on the listed models.
 */
#include "InGame/Common/Spawner/EnemySpawnerModel.h"

#include "InGame/Character/Enemy/EnemyVM.h"
#include "Shared/Service/EnemyService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/SpawnerService.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

void EnemySpawnData::Describe(Fields& fields) {
  fields("Prefab", Prefab);
  fields("Count", Count);
  fields("BeginTime", BeginTime);
  fields("Duration", Duration);
  fields("EnemyId", EnemyId);
}

EnemySpawnerModel::EnemySpawnerModel()
    : ForceFieldDistance(ParameterService::I().GetParam("enemy_spawn_forcefield_distance")) {}

void EnemySpawnerModel::LoadMasterData(int spawnerId) {
  constexpr int kIdsPerLoop = 1000;
  _waveDatas.clear();
  // Id 5 in loop 2 becomes 2005. A negative argument reuses the stored id as it stands, with no
  // loop offset added.
  if (spawnerId >= 0) _spawnerId = spawnerId + kIdsPerLoop * StageProgressService::I().LoopCount();
  for (const SpawnerDTO* row : SpawnerService::I().GetSpawnerData(_spawnerId)) {
    // An unknown wave number appends one wave, whatever the number, so rows must come in wave
    // order and without gaps. With only wave 0 present, a row for wave 2 would land at index 1.
    SpawnWaveData& wave =
        GetSpawnDatasAtWave(row->Wave) ? _waveDatas[row->Wave] : _waveDatas.emplace_back();
    // A burst that could not spawn must not be planned, or its wave would never end.
    const Template prefab = EnemyService::I().GetEnemyPrefab(row->EnemyId);
    // The wave already exists here, so one whose rows are all skipped still keeps its place and
    // later waves do not move up.
    if (!prefab.GetComponent<EnemyVM>()) continue;
    wave.SpawnDatas.push_back(
        {prefab, std::max(row->Count, 0), row->BeginTime, row->Duration, row->EnemyId});
  }
}

const SpawnWaveData* EnemySpawnerModel::GetSpawnDatasAtWave(int wave) const {
  return wave >= 0 && wave < std::ssize(_waveDatas) ? &_waveDatas[wave] : nullptr;
}

void EnemySpawnerModel::PauseSpawnSequence() {
  // The flag is set before the event, so listeners that read it see the new state.
  _isSpawnSequencePaused.Set(true);
  OnPauseSpawnSequence.Emit();
}

void EnemySpawnerModel::ResumeSpawnSequence() {
  _isSpawnSequencePaused.Set(false);
  OnResumeSpawnSequence.Emit();
}

void EnemySpawnerModel::AddEnemy(const std::shared_ptr<EnemyModel>& enemy) {
  // Listed before the event, so a listener already finds the enemy in the collection.
  _enemies.Add(enemy);
  OnEnemySpawned.Emit(enemy);
}

void EnemySpawnerModel::KillAllEnemies(bool shouldIncludeBoss) const {
  // Loops over a copy, because a kill can lead to RemoveEnemy and change the collection under the
  // loop.
  for (const auto& enemy : std::vector(_enemies.Items())) {
    if (shouldIncludeBoss || !enemy->IsBoss()) enemy->Kill();
  }
}

void EnemySpawnerModel::ReturnBosses() const {
  for (const auto& enemy : _enemies.Items()) {
    if (enemy->IsBoss()) enemy->RequestReturnToInitPosition();
  }
}

}  // namespace Ravelin::InGame
