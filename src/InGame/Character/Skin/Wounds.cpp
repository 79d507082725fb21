/*
 * Shakes a body and throws blood when it is hit. TakeHit does both, while the last hit only
 * bleeds. Init must come first, as it stores the resting position and whether blood is wanted.
 */
#include "InGame/Character/Skin/Wounds.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Tween/Tween.h"
#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

void Wounds::Describe(Fields& fields) {
  fields("_shakeDuration", _shakeDuration);
  fields("_shakeStrength", _shakeStrength);
  fields("_shakeVibrato", _shakeVibrato);
  fields("_damageBloodParticle", _damageBloodParticle);
  fields("_deathBloodParticle", _deathBloodParticle);
}

void Wounds::Init(Transform& skin, Transform& body) {
  _skin = skin;
  _body = body;
  _bodyOrigin = body.LocalPosition();
  // Read once, so a later change of the parameter does not reach this body.
  _shouldEmitBloodEffect = ParameterService::I().GetBool("emit_blood_effect");
}

void Wounds::TakeHit(Ref<SceneObject> causer) const {
  if (!_body) return;
  Tween::Kill(_body);
  // A shake cut short leaves the body off its place; without this reset, quick hits would make it
  // drift.
  _body->SetLocalPosition(_bodyOrigin);
  Tween::ShakePosition(_body, _shakeDuration,
                       {.strength = _shakeStrength, .vibrato = _shakeVibrato});
  EmitHitEffect(causer, _damageBloodParticle);
}

void Wounds::EmitHitEffect(Ref<SceneObject> causer, const Template& effect) const {
  if (!_shouldEmitBloodEffect) return;
  const Vec3 position = _skin->Position();
  // Blood flies away from the causer: one at (0, 0, 0) and a skin at (3, 0, 0) give (3, 0, 0).
  // Without a causer the direction is random, drawn from the visual stream so that the game's own
  // is left alone.
  const Vec3 away =
      causer ? position - causer->GetTransform().Position() : Random::Visual().OnUnitSphere();
  ParticleSystem::PlayOnce(effect, position, LookRotation(away));
}

}  // namespace Ravelin::InGame
