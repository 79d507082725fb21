#pragma once

#include "InGame/Character/Enemy/State/BaseEnemyState.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

/// Walks up to the chase target. It always walks straight ahead, so a slow turn makes an arc.
class EnemyPursuitState : public BaseEnemyState {
 public:
  void Describe(Fields& fields) override;
  void OnUpdate() override;

 protected:
  /// None when there is no target, or the enemy may not move.
  std::optional<float> DistanceToTarget() const;

 private:
  /// Degrees a second.
  float _turnSpeedRate = 90;
  float _chaseDistThreshold = 1;
};

/// Pursues someone for good. It is the enemy's contact trigger that does the damage.
class EnemyStateChase final : public EnemyPursuitState {
 public:
  void Describe(Fields& fields) override;
  EnemyStateType State() const override { return EnemyStateType::Chase; }
  void OnEnter() override;

 private:
  Ref<ParticleSystem> _noticeParticle;
};

/// Walks up to a gate and strikes it at intervals.
class EnemyStateAttackGate final : public EnemyPursuitState {
 public:
  void Describe(Fields& fields) override;
  EnemyStateType State() const override { return EnemyStateType::AttackGate; }
  void OnEnter() override;
  void OnExit() override;

 private:
  void Attack() const;

  /// Up to twice as far away it still swings, without effect.
  float _attackDistThreshold = 1;
  float _attackInterval = 1;
  Subscription _attackTimer;
};

}  // namespace Ravelin::InGame
