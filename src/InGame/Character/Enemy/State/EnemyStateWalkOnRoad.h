#pragma once

#include "InGame/Character/Enemy/State/BaseEnemyState.h"
#include "InGame/Common/Attackable.h"

namespace Ravelin::InGame {

/// Follows its lane to the road's end, where the enemy is removed. A template has this state or one
/// of the two variants below.
class EnemyStateWalkOnRoad : public BaseEnemyState {
 public:
  EnemyStateType State() const override { return EnemyStateType::WalkOnRoad; }
  void OnEnter() override;
  void OnExit() override;

 protected:
  Scope _whileWalking;
};

/// Also shoots at the base camp, whenever the camp is within the weapon's range.
class EnemyStateWalkOnRoadAndAttack final : public EnemyStateWalkOnRoad {
 public:
  void Describe(Fields& fields) override;
  void OnEnter() override;
  void OnUpdate() override;
  void OnExit() override;

 private:
  void TurnForEachShot();
  void SetLookAtTarget(bool isLooking);
  /// Fires while the camp stands and lies within the weapon's range, and holds fire otherwise.
  void AimAtCamp() const;

  bool _shouldLookAtTargetAlways = true;
  /// Otherwise, how long it keeps facing the camp after a shot.
  float _fireAnimationDuration = 0;
  bool _lookAtTarget = true;
  Ref<Attackable> _camp;
};

/// Also warps at the road's warp points.
class EnemyStateWalkOnRoadAndWarp final : public EnemyStateWalkOnRoad {
 public:
  void OnEnter() override;
};

}  // namespace Ravelin::InGame
