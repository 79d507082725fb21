#pragma once

#include "InGame/Character/Enemy/State/BaseEnemyState.h"

namespace Ravelin::InGame {

/// Travels, shielded, to a warp's exit, and then makes for the road again.
class EnemyStateWarp final : public BaseEnemyState {
 public:
  void Describe(Fields& fields) override;
  EnemyStateType State() const override { return EnemyStateType::Warp; }
  void OnEnter() override;
  void OnExit() override;
  /// A warp without an exit can never be left.
  bool CanTransitionTo(EnemyStateType /*next*/) const override { return _warpPoint != Vec3{}; }
  void SetWarpPoint(Vec3 position) { _warpPoint = position; }

 private:
  Task Warp();
  void SetWarping(bool isWarping);

  float _warpSpeed = 3;
  float _warpInDuration = 1;
  float _warpOutDuration = 1;
  Vec3 _warpPoint;
  bool _isWarping = false;
  Scope _sequence;
};

}  // namespace Ravelin::InGame
