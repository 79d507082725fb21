/*
 * Init records each material colour of the child renderers, and TweenColor then writes mixtures of
 * those records and one tint. A single _tween is shared, so a new effect replaces the one that is
 * running.
 */
#include "InGame/Character/Skin/Component/SkinEffect.h"

#include "Engine/Render/MeshRenderer.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(SkinEffect);

void SkinEffect::Describe(Fields& fields) {
  fields("_damageDuration", _damageDuration);
  fields("_damageColor", _damageColor);
  fields("_deathDuration", _deathDuration);
  fields("_deathColor", _deathColor);
}

void SkinEffect::Init() {
  const auto renderers = GetObject().GetComponentsInChildren<MeshRenderer>();
  _materialEffectDatas.clear();
  for (const auto& renderer : renderers) {
    for (const auto parameter : Material::kColorProperties) {
      _materialEffectDatas.push_back({renderer, parameter, renderer->GetMaterial().*parameter});
    }
  }
  if (renderers.empty()) return;
  // The first renderer found speaks for the whole body.
  renderers.front()->OnVisibilityChanged().Subscribe(
      this, [this](bool isVisible) { _onBodyVisible.Emit(isVisible); });
}

void SkinEffect::TweenColor(Color color, float duration, Ease ease, bool playInverted) {
  const auto blend = [this, color](float share) {
    for (const MaterialEffectData& data : _materialEffectDatas) {
      if (MeshRenderer* renderer = data.Renderer.Get()) {
        // Mixing from the recorded colour, not the current one, keeps an interrupted effect from
        // leaving a lasting tint.
        renderer->GetMaterial().*data.Parameter = Lerp(data.DefaultColor, color, share);
      }
    }
  };
  // Inverted runs from 1 to 0, so damage starts at the full tint and fades; death runs from 0 to 1
  // and keeps it.
  const float from = playInverted ? 1 : 0;
  _tween.Kill();
  blend(from);
  _tween = Tween::Value(this, from, 1 - from, duration, blend).SetEase(ease);
}

}  // namespace Ravelin::InGame
