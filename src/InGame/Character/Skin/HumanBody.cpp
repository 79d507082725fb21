#include "InGame/Character/Skin/HumanBody.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Tween/Tween.h"
#include "InGame/Character/Skin/Component/SkinnedMeshEjector.h"
#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

void HumanBody::Describe(Fields& fields) {
  fields("_shadow", _shadow);
  fields("_skinnedMeshEjector", _skinnedMeshEjector);
  fields("_shakeDuration", _shakeDuration);
  fields("_shakeStrength", _shakeStrength);
  fields("_shakeVibrato", _shakeVibrato);
  fields("_damageBloodParticle", _damageBloodParticle);
  fields("_deathBloodParticle", _deathBloodParticle);
  fields("_deathDuration", _deathDuration);
  fields("_disolveDelay", _disolveDelay);
  fields("_disolveHeight", _disolveHeight);
  fields("_shouldEjectParts", _shouldEjectParts);
}

void HumanBody::Init(Transform& skin) {
  _skin = skin;
  _skinOrigin = skin.LocalPosition();
  _shouldEmitBloodEffect = ParameterService::I().GetBool("emit_blood_effect");
  _shouldEjectParts = _shouldEjectParts && ParameterService::I().GetBool("should_eject_parts");
}

void HumanBody::TakeHit(Ref<SceneObject> causer) const {
  if (!_skin) return;
  Tween::Kill(_skin);
  _skin->SetLocalPosition(_skinOrigin);
  Tween::ShakePosition(_skin, _shakeDuration,
                       {.strength = _shakeStrength, .vibrato = _shakeVibrato});
  EmitHitEffect(causer, _damageBloodParticle);
}

void HumanBody::BeginDeath(Ref<SceneObject> causer, Callback<> onCompleted) const {
  if (!_skin) return onCompleted();
  EmitHitEffect(causer, _deathBloodParticle);
  if (_shadow) {
    const Color color = _shadow->GetColor();
    const auto set = [shadow = _shadow](Color faded) { shadow->SetColor(faded); };
    Tween::Value(_shadow, color, color.WithAlpha(0), _deathDuration, set).SetEase(Ease::OutCirc);
  }
  Tween::MoveY(_skin, _disolveHeight, _deathDuration)
      .SetDelay(_disolveDelay)
      .SetEase(Ease::OutCirc)
      .OnComplete(onCompleted);
}

void HumanBody::EjectParts() const {
  if (_shouldEjectParts && _skinnedMeshEjector) {
    _skinnedMeshEjector->EjectParts(_deathDuration, _disolveDelay);
  }
}

void HumanBody::EmitHitEffect(Ref<SceneObject> causer, const Template& effect) const {
  if (!_shouldEmitBloodEffect) return;
  const Vec3 position = _skin->Position();
  const Vec3 away =
      causer ? position - causer->GetTransform().Position() : Random::Visual().OnUnitSphere();
  ParticleSystem::PlayOnce(effect, position, LookRotation(away));
}

}  // namespace Ravelin::InGame
