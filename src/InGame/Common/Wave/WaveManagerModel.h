#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "InGame/Common/Wave/WaveData.h"
#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class EnemyModel;
class EnemySpawnerModel;
class EnemyVM;
struct StageData;

/// Turns the nests of the current stage into waves, starts and stops them, and counts the enemies
/// that spawn and fall.
class WaveManagerModel : public Model {
 public:
  /// Stores the stage and builds its table of waves.
  void SetCurrentStage(std::shared_ptr<StageData> stage);
  void InitWaveDataFromCurrentStage();
  void SetWaveDatas(std::vector<WaveData> waveDatas) { _waveDatas = std::move(waveDatas); }
  const std::vector<WaveData>& WaveDatas() const { return _waveDatas; }
  /// Null while the table is empty.
  const WaveData* CurrentWaveData() const;
  int StageId() const;

  /// Clamps and saves the wave, and hands it to the nests.
  void SetWave(int wave);
  void SetNextWave() { SetWave(_currentWave.Value() + 1); }
  const ReadOnlyProperty<int>& CurrentWave() const { return _currentWave; }
  bool IsFirstWave() const { return _currentWave.Value() == 0; }
  bool IsLastWave() const { return _currentWave.Value() + 1 >= std::ssize(_waveDatas); }
  bool IsBossWave() const;
  /// Whether nothing of the current wave is left, living or yet to spawn.
  bool IsWaveEmpty() const;

  /// Starts the current wave; a paused one only goes on.
  void StartWave();
  void PauseEmittingEnemies();
  void ResumeEmittingEnemies();
  void StopEmittingEnemies();
  /// Also stops counting what the nests spawn.
  void CancelSpawning();
  void KillAllEnemies(bool shouldIncludeBoss);
  void ReturnBosses();

  /// Makes the living among these enemies part of a wave, and answers how many they are.
  int InsertEnemyAtWave(int wave, const std::vector<std::shared_ptr<EnemyModel>>& enemies);
  void AddEnemySpawnCount(int wave, int count);
  void CheckProgressForBossRelease();
  /// Asked for once in a scene, and true from then on.
  bool IsBossReleaseRequested() const { return _isBossReleaseRequested; }

  /// The defeated share of the current wave.
  const ReadOnlyProperty<float>& WaveProgress() const { return _waveProgress; }
  const ReadOnlyProperty<float>& SpawnProgress() const { return _spawnProgress; }
  const ReadOnlyProperty<bool>& IsPaused() const { return _isPaused; }
  void SetWaveProgress(float progress) { _waveProgress.Set(progress); }
  void SetSpawnProgress(float progress) { _spawnProgress.Set(progress); }
  void SetIsPaused(bool isPaused) { _isPaused.Set(isPaused); }

  /// At the fall of the current wave's last enemy.
  Subject<> OnWaveFinished;
  Subject<> OnBossReleaseRequested;
  /// Nothing raises it: the waves count what comes out of the nests through their own models.
  Subject<Ref<EnemyVM>> OnEnemySpawned;

 private:
  const std::vector<std::shared_ptr<EnemySpawnerModel>>& Nests() const;
  WaveData* FindWave(int wave);
  void CountDefeatOf(const EnemyModel& enemy, int wave);
  void OnEnemyDefeated(int wave);

  std::vector<WaveData> _waveDatas;
  std::shared_ptr<StageData> _currentStage;
  Property<float> _waveProgress;
  Property<float> _spawnProgress;
  Property<int> _currentWave;
  Property<bool> _isPaused;
  Scope _enemyAddEvents;
  Scope _enemyDiedEvents;
  bool _isBossReleaseRequested = false;
};

}  // namespace Ravelin::InGame
