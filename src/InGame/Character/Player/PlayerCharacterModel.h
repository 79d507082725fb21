/*
 * Holds the state that the player's view model reads and writes each frame, along with the
 * sub-models for camera, detector and weapons. Target and tracking are observable, so a change to
 * either can start or stop the firing.
 */
#pragma once

#include <memory>

#include "InGame/Camera/CharacterCameraModel.h"
#include "InGame/Common/Detector/EnemyDetectorModel.h"
#include "InGame/Weapon/WeaponManagerModel.h"

namespace Ravelin::InGame {

/// The survivor's input, numbers and aim.
class PlayerCharacterModel : public Model {
 public:
  PlayerCharacterModel();

  void UpdateMoveInputAxis(Vec3 inputAxis, Vec3 relativeInputAxis);
  void UpdateLookInputAxis(Vec3 inputAxis, Vec3 relativeInputAxis);
  // The relative input scaled by the speed: at 200, an input of 0.5 along an axis gives 100.
  Vec3 GetWalkForce() const { return RelativeMoveInputAxis * _walkSpeed; }
  void SetWalkSpeed(float speed) { _walkSpeed = speed; }
  float HealPerSecond() const { return _healPerSecond; }
  void SetHealPerSecond(float rate) { _healPerSecond = rate; }

  const ReadOnlyProperty<Ref<Attackable>>& Target() const { return _target; }
  /// A new target has to be faced before the weapon gets it.
  void SetTarget(Ref<Attackable> target);
  const ReadOnlyProperty<bool>& IsTargetTracked() const { return _isTargetTracked; }
  // True passes the current target to the weapon manager, and false passes none.
  void SetIsTargetTracked(bool isTracked);

  /// Degrees a second.
  static constexpr float AimSpeed = 360;
  /// Immunity after a hit.
  const float AutoForceFieldDuration;
  const std::shared_ptr<CharacterCameraModel> Camera = std::make_shared<CharacterCameraModel>();
  const std::shared_ptr<EnemyDetectorModel> EnemyDetector = std::make_shared<EnemyDetectorModel>();
  const std::shared_ptr<WeaponManagerModel> WeaponManager = std::make_shared<WeaponManagerModel>();
  Vec3 MoveInputAxis;
  Vec3 RelativeMoveInputAxis;
  Vec3 LookInputAxis;
  Vec3 RelativeLookInputAxis;

 private:
  float _walkSpeed = 200;
  // A rate, not the amount of one heal; the view model multiplies it by its own interval.
  float _healPerSecond = 1;
  Property<Ref<Attackable>> _target;
  Property<bool> _isTargetTracked;
};

}  // namespace Ravelin::InGame
