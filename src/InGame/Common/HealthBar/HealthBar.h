#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

namespace Ravelin::InGame {

/// The colour of a share of health. It stays near that of none until the health is nearly full.
Color HealthColor(Color zero, Color max, float share);

/// A bar in the world that shows a share of health, and can hide while that is full or gone.
class HealthBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetProgress(float progress);
  void UpdateVisibility(bool doFade);
  void Show(bool doFade);
  void Hide(bool doFade);
  void SetShouldDisableOnMaxHealth(bool shouldDisable);
  void SetShouldDisableOnZeroHealth(bool shouldDisable);
  void SetShouldPlayDamageEffect(bool shouldPlay) { _shouldPlayDamageEffect = shouldPlay; }

 private:
  void OnStart() override { UpdateVisibility(false); }
  void PlayDamageEffect(float left, float right);

  Ref<Image> _image;
  Ref<RectTransform> _rect;
  Color _maxHealthColor{0, 1, 0, 1};
  Color _zeroHealthColor{1, 0, 0, 1};
  Template _healthBarPiecePrefab;
  Ref<Transform> _pieceRoot;
  Ref<Transform> _shakeRoot;
  Ref<CanvasGroup> _canvasGroup;
  bool _shouldDisableOnMaxHealth = false;
  bool _shouldDisableOnZeroHealth = false;
  bool _shouldPlayFadeAnimation = false;
  bool _shouldPlayDamageEffect = false;
  float _shakeStrength = 1;
  int _shakeVibrato = 10;
  float _shakeDuration = 0.1f;

  float _currentProgress = 1;
  bool _isFadingOut = false;
};

}  // namespace Ravelin::InGame
