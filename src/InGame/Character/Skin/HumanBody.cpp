/*
 * Runs the hits and the death of a human body: Wounds shakes and bleeds it, tweens fade the shadow
 * and sink the skin, and the ejector throws pieces. Init must come first, since it supplies the
 * skin that all of this moves.
 */
#include "InGame/Character/Skin/HumanBody.h"

#include "Engine/Render/MeshRenderer.h"
#include "Engine/Tween/Tween.h"
#include "InGame/Character/Skin/Component/SkinnedMeshEjector.h"
#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

void HumanBody::Describe(Fields& fields) {
  fields("_shadow", _shadow);
  fields("_skinnedMeshEjector", _skinnedMeshEjector);
  _wounds.Describe(fields);
  fields("_deathDuration", _deathDuration);
  fields("_disolveDelay", _disolveDelay);
  fields("_disolveHeight", _disolveHeight);
  fields("_shouldEjectParts", _shouldEjectParts);
}

void HumanBody::Init(Transform& skin) {
  _skin = skin;
  _wounds.Init(skin, skin);
  // Both the skin's own setting and the global parameter must allow it.
  _shouldEjectParts = _shouldEjectParts && ParameterService::I().GetBool("should_eject_parts");
}

void HumanBody::BeginDeath(Ref<SceneObject> causer, Callback<> onCompleted) const {
  // With no skin to sink, the death completes at once, so the caller is not left waiting.
  if (!_skin) return onCompleted();
  _wounds.TakeLastHit(causer);
  if (_shadow) {
    const Color color = _shadow->GetColor();
    const auto set = [shadow = _shadow](Color faded) { shadow->SetColor(faded); };
    Tween::Value(_shadow, color, color.WithAlpha(0), _deathDuration, set).SetEase(Ease::OutCirc);
  }
  // By default the sinking starts at 1 s and calls back at 1.5 s; the shadow has no delay and is
  // gone at 0.5 s.
  Tween::MoveY(_skin, _disolveHeight, _deathDuration)
      .SetDelay(_disolveDelay)
      .SetEase(Ease::OutCirc)
      .OnComplete(onCompleted);
}

void HumanBody::EjectParts() const {
  if (_shouldEjectParts && _skinnedMeshEjector) {
    // The same times as the sinking, so the pieces shrink away while the body goes down.
    _skinnedMeshEjector->EjectParts(_deathDuration, _disolveDelay);
  }
}

}  // namespace Ravelin::InGame
