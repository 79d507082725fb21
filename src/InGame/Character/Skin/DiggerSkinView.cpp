/*
 * Plays the warp as two timed sequences, one that jumps and sinks and one that jumps and rises.
 * Both are kept in _animationSequence, so the rise can cancel a descent that has not finished.
 * Init has to run before them, as it records the height that the rise returns to.
 */
#include "InGame/Character/Skin/DiggerSkinView.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(DiggerSkinView);

void DiggerSkinView::Describe(Fields& fields) {
  ZombieSkinView::Describe(fields);
  fields("_digHeight", _digHeight);
  fields("_jumpInDelay", _jumpInDelay);
  fields("_digDelay", _digDelay);
  fields("_digDuration", _digDuration);
  fields.Required("_digDebris", _digDebris);
  fields.Required("_jumpParticle", _jumpParticle);
  fields.Required("_digMoveParticle", _digMoveParticle);
}

void DiggerSkinView::Init() {
  ZombieSkinView::Init();
  // Must be read while the body stands at its normal height, before a descent moves it.
  _originalSkinHeight = GetTransform().LocalPosition().y;
}

void DiggerSkinView::OnWarpBegin() {
  const auto jump = [this] {
    _digDebris->Stop();
    Trigger("Jump");
    if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("warp");
  };
  SetDigging(true);
  _digDebris->Play();
  // With the default times the jump comes at 0.5 s, the burst and the start of the sinking at 1 s,
  // and the moving mound at 1.5 s, when the body is down.
  _animationSequence = Sequence(this)
                           .AppendInterval(_jumpInDelay)
                           .AppendCallback(jump)
                           .AppendInterval(_digDelay)
                           .AppendCallback([this] { _jumpParticle->Play(); })
                           .Append(MoveToHeight(_digHeight))
                           .AppendCallback([this] { _digMoveParticle->Play(); })
                           .Play();
}

void DiggerSkinView::OnWarpEnd() {
  // Without this, callbacks left from the descent could still fire and pull the body down again.
  _animationSequence.Kill();
  // The descent stops the debris in its jump callback, which never runs if the warp ends sooner.
  _digDebris->Stop();
  SetDigging(false);
  Trigger("Jump");
  _jumpParticle->Play();
  // A hit on the way up kills the move but not the sequence, so the mound still goes.
  _animationSequence = Sequence(this)
                           .Append(MoveToHeight(_originalSkinHeight))
                           .AppendCallback([this] { _digMoveParticle->Stop(); })
                           .Play();
}

void DiggerSkinView::SetDigging(bool isDigging) const {
  if (_animator) _animator->SetBool("IsDigging", isDigging);
}

// Down and up share this tween, and so take equally long.
Tween DiggerSkinView::MoveToHeight(float height) const {
  return Tween::MoveY(GetTransform(), height, _digDuration).SetEase(Ease::OutSine);
}

}  // namespace Ravelin::InGame
