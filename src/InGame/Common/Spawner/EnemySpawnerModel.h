#pragma once

#include <memory>
#include <vector>

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class EnemyModel;
class Road;

/// One burst of enemies from a nest.
struct EnemySpawnData {
  void Describe(Fields& fields);

  Template Prefab;
  int Count = 0;
  /// Seconds into the wave, and seconds over which the burst is spread.
  float BeginTime = 0;
  float Duration = 0;
  /// Its row of "enemy", or -1 for the template's own numbers.
  int EnemyId = -1;
};

/// One wave of one nest.
struct SpawnWaveData {
  void Describe(Fields& fields) { fields("SpawnDatas", SpawnDatas); }

  std::vector<EnemySpawnData> SpawnDatas;
};

/// A nest's plan and its living enemies. The wave manager drives the nest through this alone.
class EnemySpawnerModel : public Model {
 public:
  EnemySpawnerModel();

  /// Reads the nest's rows for the current loop. A negative id keeps the stored one.
  void LoadMasterData(int spawnerId);
  int SpawnerId() const { return _spawnerId; }
  void SetSpawnerId(int id) { _spawnerId = id; }
  const std::vector<SpawnWaveData>& WaveDatas() const { return _waveDatas; }
  void SetWaveDatas(std::vector<SpawnWaveData> waves) { _waveDatas = std::move(waves); }
  int Wave() const { return _wave; }
  void SetWave(int wave) { _wave = wave; }
  /// Null when the nest has fewer waves.
  const SpawnWaveData* GetSpawnDatasAtWave(int wave) const;
  const SpawnWaveData* GetSpawnDataAtCurrentWave() const { return GetSpawnDatasAtWave(_wave); }

  void PlaySpawnSequence() { OnPlaySpawnSequence.Emit(); }
  void CancelSpawnSequence() { OnCancelSpawnSequence.Emit(); }
  /// These two only announce it: bursts that are under way go on.
  void PauseSpawnSequence();
  void ResumeSpawnSequence();
  const ReadOnlyProperty<bool>& IsSpawnSequencePaused() const { return _isSpawnSequencePaused; }

  const Collection<std::shared_ptr<EnemyModel>>& Enemies() const { return _enemies; }
  void AddEnemy(const std::shared_ptr<EnemyModel>& enemy);
  void RemoveEnemy(const std::shared_ptr<EnemyModel>& enemy) { _enemies.Remove(enemy); }
  void KillAllEnemies(bool shouldIncludeBoss) const;
  void ReturnBosses() const;

  const ReadOnlyProperty<Ref<Road>>& GetRoad() const { return _road; }
  void SetRoad(Ref<Road> road) { _road.Set(road); }
  const ReadOnlyProperty<bool>& CanAttack() const { return _canAttack; }
  void SetCanAttack(bool canAttack) { _canAttack.Set(canAttack); }
  const ReadOnlyProperty<bool>& IsDestroyed() const { return _isDestroyed; }
  void SetIsDestroyed(bool isDestroyed) { _isDestroyed.Set(isDestroyed); }
  bool IsInstantDestroy() const { return _isInstantDestroy; }
  void SetIsInstantDestroy(bool isInstant) { _isInstantDestroy = isInstant; }
  /// The nest's own object.
  const Ref<SceneObject>& ViewModel() const { return _viewModel; }
  void SetViewModel(Ref<SceneObject> object) { _viewModel = object; }

  /// A new enemy is shielded until it is this far from the nest.
  const float ForceFieldDistance;
  Subject<> OnPlaySpawnSequence;
  Subject<> OnCancelSpawnSequence;
  Subject<> OnPauseSpawnSequence;
  Subject<> OnResumeSpawnSequence;
  Subject<std::shared_ptr<EnemyModel>> OnEnemySpawned;

 private:
  int _spawnerId = 0;
  std::vector<SpawnWaveData> _waveDatas;
  int _wave = 0;
  Property<bool> _isSpawnSequencePaused;
  Collection<std::shared_ptr<EnemyModel>> _enemies;
  Property<Ref<Road>> _road;
  Property<bool> _canAttack;
  Property<bool> _isDestroyed;
  bool _isInstantDestroy = false;
  Ref<SceneObject> _viewModel;
};

}  // namespace Ravelin::InGame
