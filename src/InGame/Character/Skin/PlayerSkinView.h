/*
 * Declares the player's skin, which gathers optional components behind calls for moving, aiming,
 * shooting, dying and changing level. StartAim and StopAim both go through SetAiming, so the
 * animator, the legs and _isAiming change together.
 */
#pragma once

#include <vector>

#include "InGame/Character/Skin/BaseSkinView.h"

namespace Engine {
class Animator;
struct AnimatorController;
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

class FootStepListner;
class LegsAnimator;
class PartsSelector;

/// The body of the player's survivor.
class PlayerSkinView final : public BaseSkinView {
 public:
  void Describe(Fields& fields) override;
  void SetVelocity(Vec3 velocity) override;
  void PlayDeathEffect(Ref<SceneObject> causer, Callback<> onCompleted) override;
  void PlayReviveEffect() override;

  const Ref<Transform>& WeaponAttachmentRoot() const { return _weaponAttachmentRoot; }
  void StartAim() { SetAiming(true); }
  void StopAim() { SetAiming(false); }
  void OnShoot() const;
  /// Null brings back the template's own.
  void SetAnimatorOverrideController(Resource<AnimatorController> controller);
  void SetLevel(int level) const;

 private:
  /// The dust of one leg.
  struct FootStepData {
    void Describe(Fields& fields);

    Ref<ParticleSystem> _particle;
    Ref<Transform> _footBone;
    // Degrees, added to the yaw of the foot bone.
    float _rotationOffset = 0;
  };

  void OnWake() override;
  void SetEvent() override;
  // Has no effect without an animator.
  void SetAiming(bool isAiming);
  void EnableLegs(bool isEnabled) const;
  void OnFootStep(int index) const;

  Ref<Transform> _weaponAttachmentRoot;
  Ref<Animator> _animator;
  Ref<LegsAnimator> _legsAnimator;
  // Indexed by the leg number that the step event carries, so the order must match the steps of
  // LegsAnimator.
  std::vector<FootStepData> _footStepDatas;
  Ref<FootStepListner> _footStepListner;
  Ref<PartsSelector> _partsSelector;
  // The controller that the animator had on waking, put back when the override is null.
  Resource<AnimatorController> _defaultAnimatorController;
  // Remembered so that a change of controller in mid-aim can begin the aim again.
  bool _isAiming = false;
};

}  // namespace Ravelin::InGame
