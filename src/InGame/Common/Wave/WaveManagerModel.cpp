/*
 * Counts the enemies of each wave on the current stage and turns the counts into progress.
 * SetCurrentStage builds the table from the nests' spawn plans and listens to them; SetWave then
 * picks the wave and StartWave sets the nests going. Each spawn raises the spawn progress, which
 * can request the boss's release, and each defeat raises the wave progress until the wave is
 * reported as finished.
 */
#include "InGame/Common/Wave/WaveManagerModel.h"

#include "InGame/Character/Enemy/EnemyModel.h"
#include "InGame/Common/Spawner/EnemySpawnerModel.h"
#include "InGame/Common/Stage/StageData.h"
#include "InGame/Common/Stage/StageModel.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

void WaveManagerModel::SetCurrentStage(std::shared_ptr<StageData> stage) {
  _currentStage = std::move(stage);
  // Reads the nests through _currentStage, so the stage must be set first. A null stage gives an
  // empty table.
  InitWaveDataFromCurrentStage();
}

void WaveManagerModel::InitWaveDataFromCurrentStage() {
  // A straggler of the former stage must not count for this one's wave of the same number.
  _enemyAddEvents.Clear();
  _enemyDiedEvents.Clear();

  std::vector<WaveData> table;
  for (const auto& nest : Nests()) {
    const std::vector<SpawnWaveData>& waves = nest->WaveDatas();
    // The table is as long as the longest nest's plan. Nests with waves of 5 and 3 and of just 4
    // enemies give rows of 9 and 3.
    table.resize(std::max(table.size(), waves.size()));
    for (std::size_t wave = 0; wave < waves.size(); ++wave) {
      for (const EnemySpawnData& burst : waves[wave].SpawnDatas) {
        table[wave].AddEnemyCount(burst.Count);
      }
    }
    nest->Enemies().OnAdd().Subscribe(_enemyAddEvents, [this](const auto& enemy) {
      // The wave is fixed at the spawn, so a later defeat is charged to the wave the enemy came
      // from. EnemyCount is not raised, as the plan already holds this enemy.
      const int wave = _currentWave.Value();
      AddEnemySpawnCount(wave, 1);
      CountDefeatOf(*enemy, wave);
    });
  }
  SetWaveDatas(std::move(table));
}

const WaveData* WaveManagerModel::CurrentWaveData() const {
  // A negative wave becomes a huge index and so yields null as well.
  const auto wave = static_cast<std::size_t>(_currentWave.Value());
  return wave < _waveDatas.size() ? &_waveDatas[wave] : nullptr;
}

int WaveManagerModel::StageId() const {
  return _currentStage ? _currentStage->Model->StageId() : 0;
}

void WaveManagerModel::SetWave(int wave) {
  // Without rows the upper bound below would be -1, and std::clamp needs bounds in order. With
  // five rows, 7 becomes 4 and -2 becomes 0.
  if (_waveDatas.empty()) return;
  wave = std::clamp(wave, 0, static_cast<int>(_waveDatas.size()) - 1);
  _currentWave.Set(wave);
  StageProgressService::I().SetWave(wave);
  for (const auto& nest : Nests()) {
    nest->SetWave(wave);
  }
}

bool WaveManagerModel::IsBossWave() const {
  const StageBossDTO* boss = _currentStage ? _currentStage->Model->StageBoss() : nullptr;
  return boss && boss->Wave == _currentWave.Value();
}

bool WaveManagerModel::IsWaveEmpty() const {
  const WaveData* wave = CurrentWaveData();
  return !wave || wave->EnemyCount <= 0;
}

void WaveManagerModel::StartWave() {
  // After a pause the nests go on where they were and the progress is kept.
  if (_isPaused.Value()) return ResumeEmittingEnemies();
  // Reset before the nests play, so that an enemy spawned at once is not wiped from the progress.
  SetSpawnProgress(0);
  for (const auto& nest : Nests()) {
    nest->PlaySpawnSequence();
  }
  SetWaveProgress(0);
}

void WaveManagerModel::PauseEmittingEnemies() {
  SetIsPaused(true);
  for (const auto& nest : Nests()) {
    nest->PauseSpawnSequence();
  }
}

void WaveManagerModel::ResumeEmittingEnemies() {
  SetIsPaused(false);
  for (const auto& nest : Nests()) {
    nest->ResumeSpawnSequence();
  }
}

void WaveManagerModel::StopEmittingEnemies() {
  for (const auto& nest : Nests()) {
    nest->CancelSpawnSequence();
  }
}

// Enemies that still appear are no longer counted as spawned, nor are their defeats. Those already
// counted keep their defeat listeners.
void WaveManagerModel::CancelSpawning() {
  StopEmittingEnemies();
  _enemyAddEvents.Clear();
}

void WaveManagerModel::KillAllEnemies(bool shouldIncludeBoss) {
  for (const auto& nest : Nests()) {
    nest->KillAllEnemies(shouldIncludeBoss);
  }
}

void WaveManagerModel::ReturnBosses() {
  for (const auto& nest : Nests()) {
    nest->ReturnBosses();
  }
}

// The wave must not be negative. With 6 of 10 enemies left, inserting 5 of which 2 are already
// defeated returns 3 and makes 9 left; the peak stays 10. The wave progress follows at the next
// defeat.
int WaveManagerModel::InsertEnemyAtWave(int wave,
                                        const std::vector<std::shared_ptr<EnemyModel>>& enemies) {
  const auto index = static_cast<std::size_t>(wave);
  _waveDatas.resize(std::max(_waveDatas.size(), index + 1));
  int living = 0;
  for (const auto& enemy : enemies) {
    if (enemy->IsDefeated().Value()) continue;
    CountDefeatOf(*enemy, wave);
    ++living;
  }
  _waveDatas[index].AddEnemyCount(living);
  return living;
}

void WaveManagerModel::AddEnemySpawnCount(int wave, int count) {
  WaveData* row = FindWave(wave);
  if (!row) return;
  row->AddEnemySpawnCount(count);
  // The row of another wave is counted too, but the progress belongs to the current one.
  if (wave == _currentWave.Value())
    SetSpawnProgress(Ratio(row->EnemySpawnCount, row->MaxEnemyCount));
  CheckProgressForBossRelease();
}

void WaveManagerModel::CheckProgressForBossRelease() {
  if (_isBossReleaseRequested || !IsBossWave()) return;
  // IsBossWave has made sure of the stage and its boss row. With 10 enemies and a ReleaseAt of
  // 0.5, the fifth spawn sends the request, and the flag stops a repeat.
  if (_spawnProgress.Value() < _currentStage->Model->StageBoss()->ReleaseAt) return;
  _isBossReleaseRequested = true;
  OnBossReleaseRequested.Emit();
}

const std::vector<std::shared_ptr<EnemySpawnerModel>>& WaveManagerModel::Nests() const {
  // Static, because the method returns a reference that must outlive the call.
  static const std::vector<std::shared_ptr<EnemySpawnerModel>> kNone;
  return _currentStage ? _currentStage->Model->EnemySpawners() : kNone;
}

WaveData* WaveManagerModel::FindWave(int wave) {
  const auto index = static_cast<std::size_t>(wave);
  return index < _waveDatas.size() ? &_waveDatas[index] : nullptr;
}

void WaveManagerModel::CountDefeatOf(const EnemyModel& enemy, int wave) {
  // Held in _enemyDiedEvents, so a change of stage drops it.
  enemy.IsDefeated().Subscribe(_enemyDiedEvents, [this, wave](bool isDefeated) {
    if (isDefeated) OnEnemyDefeated(wave);
  });
}

void WaveManagerModel::OnEnemyDefeated(int wave) {
  WaveData* row = FindWave(wave);
  // A defeat from a wave that is no longer current changes nothing.
  if (!row || wave != _currentWave.Value()) return;
  row->AddEnemyCount(-1);
  SetWaveProgress(1 - Ratio(row->EnemyCount, row->MaxEnemyCount));
  // EnemyCount includes enemies still to spawn, so killing all those present does not finish the
  // wave early. Of 4 enemies, the third defeat gives a progress of 0.75 and the fourth gives 1 and
  // the event.
  if (IsWaveEmpty()) OnWaveFinished.Emit();
}

}  // namespace Ravelin::InGame
