/*
 * Declares the component that stands for a nest in the scene and works on an EnemySpawnerModel. It
 * keeps references to the nest's skin, health bar and attackable part next to its settings and its
 * spawning state.
 */
#pragma once

#include "InGame/Common/Attackable.h"
#include "InGame/Common/Spawner/EnemySpawnerModel.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
// Declaring these types is enough to hold a Ref to them; a source that uses their members has to
// include their headers.
class SplineProjector;
}  // namespace Engine

namespace Ravelin::InGame {

class EnemyVM;
class HealthBar;
class SpawnerSkinBase;

/// A nest: it puts the bursts of each wave onto the field.
class EnemySpawnerVM final : public VM<EnemySpawnerModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<EnemySpawnerModel> model) override;
  // Returns the member itself, so copy the Ref to keep it longer than this nest lives.
  const Ref<Attackable>& GetAttackable() const { return _attackable; }

 private:
  void OnStart() override;
  void Bind() override;
  void SetEvent() override;
  void PlaySpawnSequence();
  void ScheduleBurst(const EnemySpawnData& burst, bool isLastOfAll);
  void Spawn(const EnemySpawnData& burst);
  void ShieldUntilClear(EnemyVM& enemy);
  void SetSpawning(bool isSpawning);

  /// It stays on the nest's road.
  Ref<SplineProjector> _splineProjector;
  Ref<SpawnerSkinBase> _skin;
  Ref<Attackable> _attackable;
  Ref<HealthBar> _healthBar;
  int _spawnerId = 0;
  bool _shouldAutoLoadMasterData = true;
  bool _shouldUseCustomParameter = false;
  Ref<Road> _customRoad;
  int _customWave = 0;
  std::vector<SpawnWaveData> _customWaveDatas;
  bool _isAutoSpawn = false;
  bool _shouldInitSelf = false;

  Scope _spawnSequence;
  bool _isSpawning = false;
};

}  // namespace Ravelin::InGame
