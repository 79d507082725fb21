#pragma once

#include <vector>

#include "Engine/Render/Material.h"
#include "Engine/Tween/Tween.h"
#include "Shared/Prelude.h"

namespace Engine {
class MeshRenderer;
}  // namespace Engine

namespace Ravelin::InGame {

/// Tints a whole body, for the flash of a hit and the grey of death, and tells whether it is seen.
class SkinEffect final : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Records the colours of the renderers that are active now; only those are ever tinted.
  void Init();

  /// Blends from the recorded colours to this one, or from it back when inverted.
  void TweenColor(Color color, float duration, Ease ease, bool playInverted);
  void PlayDamageEffect() { TweenColor(_damageColor, _damageDuration, Ease::Linear, true); }
  void PlayDeathEffect() { TweenColor(_deathColor, _deathDuration, Ease::Linear, false); }

  const Subject<bool>& OnBodyVisible() const { return _onBodyVisible; }

 private:
  /// One colour of one renderer, as it was recorded.
  struct MaterialEffectData {
    Ref<MeshRenderer> Renderer;
    Color Material::* Parameter;
    Color DefaultColor;
  };

  float _damageDuration = 0.25f;
  Color _damageColor = kWhite;
  float _deathDuration = 0.5f;
  Color _deathColor = Color::Hex(0x5b5b5b);
  Subject<bool> _onBodyVisible;
  std::vector<MaterialEffectData> _materialEffectDatas;
  Tween _tween;
};

}  // namespace Ravelin::InGame
