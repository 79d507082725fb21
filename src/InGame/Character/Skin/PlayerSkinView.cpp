/*
 * Turns the player's state into animator parameters, leg swinging, worn parts and footstep dust.
 * Steps arrive from LegsAnimator through FootStepListner, which SetEvent subscribes to, and end in
 * OnFootStep. Aiming switches LegsAnimator on and off, and is restarted when the animator
 * controller changes. The components are optional, and a missing one silences just what depends on
 * it.
 */
#include "InGame/Character/Skin/PlayerSkinView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Effects/ParticleSystem.h"
#include "InGame/Character/Skin/Component/FootStepListner.h"
#include "InGame/Character/Skin/Component/LegsAnimator.h"
#include "InGame/Character/Skin/Component/PartsSelector.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(PlayerSkinView);

void PlayerSkinView::FootStepData::Describe(Fields& fields) {
  fields("_particle", _particle);
  fields.Required("_footBone", _footBone);
  fields("_rotationOffset", _rotationOffset);
}

void PlayerSkinView::Describe(Fields& fields) {
  BaseSkinView::Describe(fields);
  fields("_weaponAttachmentRoot", _weaponAttachmentRoot);
  fields("_animator", _animator);
  fields("_legsAnimator", _legsAnimator);
  fields("_footStepDatas", _footStepDatas);
  fields("_footStepListner", _footStepListner);
  fields("_partsSelector", _partsSelector);
}

void PlayerSkinView::OnWake() {
  // Taken on waking, before an override can replace it, so that there is a controller to go back
  // to.
  if (_animator) _defaultAnimatorController = _animator->Controller();
}

void PlayerSkinView::SetEvent() {
  BaseSkinView::SetEvent();
  if (!_footStepListner) return;
  _footStepListner->OnFootStepEvent().Subscribe(this, [this](int index) { OnFootStep(index); });
}

void PlayerSkinView::SetVelocity(Vec3 velocity) {
  if (_animator) _animator->SetFloat("Velocity", Length(velocity));
}

void PlayerSkinView::PlayDeathEffect(Ref<SceneObject> causer, Callback<> onCompleted) {
  BaseSkinView::PlayDeathEffect(causer, std::move(onCompleted));
  // LegsAnimator would otherwise override what the death clip does to the legs.
  EnableLegs(false);
  if (!_animator) return;
  // The bool holds until the revival clears it, while the trigger sets off the death once.
  _animator->SetBool("isDied", true);
  _animator->SetTrigger("Die");
}

void PlayerSkinView::PlayReviveEffect() {
  if (_animator) _animator->SetBool("isDied", false);
  EnableLegs(true);
}

void PlayerSkinView::OnShoot() const {
  if (_animator) _animator->SetTrigger("Shoot");
}

void PlayerSkinView::SetAnimatorOverrideController(Resource<AnimatorController> controller) {
  if (!_animator) return;
  // Null selects the controller saved in OnWake.
  _animator->SetController(controller ? std::move(controller) : _defaultAnimatorController);
  if (!_isAiming) return;
  // The aim starts afresh under the new controller, the legs from their rest.
  StopAim();
  StartAim();
}

void PlayerSkinView::SetLevel(int level) const {
  if (_partsSelector) _partsSelector->Select(level);
}

void PlayerSkinView::SetAiming(bool isAiming) {
  // Without an animator the aim is not even remembered, and the legs are left as they are.
  if (!_animator) return;
  _isAiming = isAiming;
  _animator->SetBool("isAiming", isAiming);
  // Ending the aim disables LegsAnimator, which puts the legs back to their rest rotation.
  EnableLegs(isAiming);
}

void PlayerSkinView::EnableLegs(bool isEnabled) const {
  if (_legsAnimator) _legsAnimator->SetEnabled(isEnabled);
}

void PlayerSkinView::OnFootStep(int index) const {
  // LegsAnimator sends 0 or 1, but the list may be shorter, and a leg without an entry raises no
  // dust.
  if (index < 0 || index >= std::ssize(_footStepDatas)) return;
  const FootStepData& step = _footStepDatas[index];
  if (!step._particle) return;
  Transform& dust = step._particle->GetTransform();
  const Vec3 foot = step._footBone->Position();
  // The angle is the negated sum of offset and foot yaw: an offset of 90 and a yaw of 30 give
  // -120.
  step._particle->SetStartAngle(-(step._rotationOffset + step._footBone->EulerAngles().y));
  // The dust follows the foot sideways but keeps its own height. With the foot at (1, 0.3, 2) and
  // the dust at height 0.05, it goes to (1, 0.05, 2).
  dust.SetPosition({foot.x, dust.Position().y, foot.z});
  step._particle->Play();
}

}  // namespace Ravelin::InGame
