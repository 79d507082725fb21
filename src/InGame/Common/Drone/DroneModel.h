/*
 * Holds the state that the drone's view, its behaviours and its weapon share. A new target is
 * published here, the attack behaviour reports when the drone faces it, and that report hands the
 * target to the weapon.
 */
#pragma once

#include "InGame/Common/Detector/EnemyDetectorModel.h"
#include "InGame/Common/Drone/State/BaseDroneState.h"
#include "InGame/Weapon/WeaponModel.h"

namespace Ravelin::InGame {

class PlayerCharacterVM;

/// Whom the drone belongs to, what it attacks, and how nimble it is.
class DroneModel : public Model {
 public:
  const Ref<PlayerCharacterVM>& Summoner() const { return _summoner; }
  void SetSummoner(Ref<PlayerCharacterVM> summoner) { _summoner = summoner; }

  const ReadOnlyProperty<Ref<Attackable>>& Target() const { return _target; }
  // Tracking ends before the new target is published, so a subscriber never sees a fresh target as
  // already faced.
  void SetTarget(Ref<Attackable> target) {
    SetIsTargetTracked(false);
    _target.Set(target);
  }
  /// Whether it has turned to face its target.
  const ReadOnlyProperty<bool>& IsTargetTracked() const { return _isTargetTracked; }
  void SetIsTargetTracked(bool isTracked) {
    _isTargetTracked.Set(isTracked);
    // The weapon gets its target only once the drone has turned to it; losing track takes it away.
    Weapon->SetTarget(isTracked ? _target.Value() : nullptr);
  }

  float MoveSpeed() const { return _moveSpeed; }
  void SetMoveSpeed(float speed) { _moveSpeed = speed; }
  // At 10 the attack turns 1000 degrees a second; following uses it instead as the rate of a
  // smooth blend.
  float LookSpeed() const { return _lookSpeed; }
  void SetLookSpeed(float speed) { _lookSpeed = speed; }
  float AttackRange() const { return _attackRange; }
  void SetAttackRange(float range) { _attackRange = range; }

  DroneStateMachine StateMachine;
  // Made with the model and never replaced, so the views can hold the same objects throughout.
  const std::shared_ptr<WeaponModel> Weapon = std::make_shared<WeaponModel>();
  const std::shared_ptr<EnemyDetectorModel> EnemyDetector = std::make_shared<EnemyDetectorModel>();

 private:
  Ref<PlayerCharacterVM> _summoner;
  Property<Ref<Attackable>> _target;
  Property<bool> _isTargetTracked;
  float _moveSpeed = 1;
  float _lookSpeed = 10;
  float _attackRange = 10;
};

}  // namespace Ravelin::InGame
