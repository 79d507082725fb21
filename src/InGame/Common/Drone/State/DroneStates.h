#pragma once

#include "InGame/Common/Drone/State/BaseDroneState.h"

namespace Ravelin::InGame {

/// No behaviour.
class DroneStateNone final : public BaseDroneState {};

/// Hovers in place until the target changes.
class DroneStateIdle final : public BaseDroneState {
 public:
  StateType State() const override { return StateType::Idle; }
};

/// No behaviour: the attack closes in by itself.
class DroneStateGoToTarget final : public BaseDroneState {
 public:
  StateType State() const override { return StateType::GoToTarget; }
};

/// Keeps to a place beside someone, and picks another from time to time.
class DroneHoverState : public BaseDroneState {
 public:
  void Describe(Fields& fields) override;
  void OnEnter() override;
  void OnExit() override { _whileCurrent.Clear(); }

 protected:
  /// Answers with the direction flown in, which is zero once it is there.
  Vec3 FlyBeside(Vec3 anchor) const;

  Scope _whileCurrent;

 private:
  void RollOffset();

  float _distanceThreshold = 0.1f;
  /// As seen on the screen, whichever way the camera faces.
  Vec3 _minOffset;
  Vec3 _maxOffset;
  float _offsetUpdateInterval = 2;
  Vec3 _positionOffset;
};

/// Stays with the survivor.
class DroneStateFollow final : public DroneHoverState {
 public:
  StateType State() const override { return StateType::Follow; }
  void OnEnter() override;
  void OnUpdate() override;
};

/// Closes in on the target, and fires once it faces it.
class DroneStateAttack final : public DroneHoverState {
 public:
  StateType State() const override { return StateType::Attack; }
  void OnUpdate() override;
  void OnExit() override;

 private:
  void Face(Vec3 target) const;
  void SetFiring(bool isFiring) const;
};

}  // namespace Ravelin::InGame
