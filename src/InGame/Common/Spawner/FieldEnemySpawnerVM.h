#pragma once

#include "InGame/Common/Spawner/FieldEnemySpawnerModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

class GateBase;

/// The root of a field group; the enemies are below it. Until their release they are shielded.
class FieldEnemySpawnerVM final : public VM<FieldEnemySpawnerModel> {
 public:
  void Describe(Fields& fields) override { fields("_releaseState", _releaseState); }
  void Init(std::shared_ptr<FieldEnemySpawnerModel> model) override;

  void ShowEnemies() const;
  void HideEnemies() const { GetObject().SetActive(false); }
  /// Sends them to beat on a gate.
  void RoamEnemies(Ref<GateBase> gate);
  void KillReleasedEnemies() const;
  /// Sends released enemies back to where they stood.
  void ReturnBosses() const;

  const std::vector<Ref<EnemyVM>>& Enemies() const { return _enemies; }
  bool HasAnyEnemy() const { return !_enemies.empty(); }

 private:
  struct Member {
    Ref<EnemyVM> actor;
    std::shared_ptr<EnemyModel> model;
  };

  void Bind() override;
  /// Gives the enemies their models, the first time.
  std::vector<Member> LivingMembers();
  void Release();
  void Gather(const std::vector<Member>& members);

  FieldEnemyStateType _releaseState = FieldEnemyStateType::GatherToPoint;
  std::vector<Ref<EnemyVM>> _enemies;
  bool _isInitEnemies = false;
  bool _isReleased = false;
};

}  // namespace Ravelin::InGame
