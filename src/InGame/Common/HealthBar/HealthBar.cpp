/*
 * Shows a share of health as the right edge and colour of an image, and decides whether the bar's
 * object is active. SetProgress stores the clamped share, redraws, plays the loss effect if that
 * is enabled, and then lets UpdateVisibility choose Show or Hide from the two disable flags. Show
 * and Hide share _isFadingOut, which tells a bar that is still active but on its way out from one
 * that is plainly visible.
 */
#include "InGame/Common/HealthBar/HealthBar.h"

#include "Engine/Ui/Ui.h"
#include "InGame/Common/HealthBar/HealthBarPiece.h"
#include "Shared/Utility/EasingFunctions.h"
#include "Shared/Utility/Extention/ColorExtensions.h"

namespace Ravelin::InGame {

namespace {

constexpr float kFadeTime = 0.5f;

}  // namespace

Color HealthColor(Color zero, Color max, float share) {
  // The quadratic ease-in squares the share, so half health lies only a quarter of the way from
  // zero to max.
  return ColorExtensions::LerpHSV(zero, max, EasingFunctions::InQuad(share));
}

REGISTER_COMPONENT(HealthBar);

void HealthBar::Describe(Fields& fields) {
  fields.Required("_image", _image);
  fields.Required("_rect", _rect);
  fields("_maxHealthColor", _maxHealthColor);
  fields("_zeroHealthColor", _zeroHealthColor);
  fields("_healthBarPiecePrefab", _healthBarPiecePrefab);
  fields("_pieceRoot", _pieceRoot);
  fields("_shakeRoot", _shakeRoot);
  fields.Required("_canvasGroup", _canvasGroup);
  fields("_shouldDisableOnMaxHealth", _shouldDisableOnMaxHealth);
  fields("_shouldDisableOnZeroHealth", _shouldDisableOnZeroHealth);
  fields("_shouldPlayFadeAnimation", _shouldPlayFadeAnimation);
  fields("_shouldPlayDamageEffect", _shouldPlayDamageEffect);
  fields("_shakeStrength", _shakeStrength);
  fields("_shakeVibrato", _shakeVibrato);
  fields("_shakeDuration", _shakeDuration);
}

void HealthBar::SetProgress(float progress) {
  progress = Clamp01(progress);
  const float previous = std::exchange(_currentProgress, progress);
  // Only the right anchor moves: a progress of 0.4 puts it at 40% of the parent's width.
  _rect->SetAnchorMax({progress, _rect->AnchorMax().y});
  _image->SetColor(HealthColor(_zeroHealthColor, _maxHealthColor, progress));
  // Only a loss plays the effect. A drop from 0.8 to 0.5 gives a piece that spans 0.5 to 0.8, the
  // part just taken away.
  if (previous > progress && _shouldPlayDamageEffect) PlayDamageEffect(progress, previous);
  UpdateVisibility(_shouldPlayFadeAnimation);
}

void HealthBar::UpdateVisibility(bool doFade) {
  const bool isHidden = (_shouldDisableOnMaxHealth && _currentProgress >= 1) ||
                        (_shouldDisableOnZeroHealth && _currentProgress <= 0);
  isHidden ? Hide(doFade) : Show(doFade);
}

void HealthBar::Show(bool doFade) {
  const bool wasFadingOut = std::exchange(_isFadingOut, false);
  // A visible bar that is not fading needs nothing. One caught in the middle of its fade goes on:
  // its tween is killed and it returns straight to full alpha, with no fade-in.
  if (GetObject().IsActiveSelf() && !wasFadingOut) return;
  Tween::Kill(_canvasGroup);
  _canvasGroup->SetAlpha(1);
  GetObject().SetActive(true);
  if (doFade && !wasFadingOut) UiTween::Fade(_canvasGroup, 1, kFadeTime).From(0);
}

void HealthBar::Hide(bool doFade) {
  // A second fading hide is ignored, or it would restart the fade from full alpha. An instant hide
  // still gets through and cuts the fade short.
  if (!GetObject().IsActiveSelf() || (doFade && _isFadingOut)) return;
  Tween::Kill(_canvasGroup);
  _isFadingOut = doFade;
  if (!doFade) return GetObject().SetActive(false);
  // The end of the fade calls back without a fade, which passes the check above, clears
  // _isFadingOut and deactivates the object.
  UiTween::Fade(_canvasGroup, 0, kFadeTime).From(1).BindTo(this).OnComplete([this] {
    Hide(false);
  });
}

void HealthBar::SetShouldDisableOnMaxHealth(bool shouldDisable) {
  _shouldDisableOnMaxHealth = shouldDisable;
  // Takes effect at once and without a fade, judged by the last stored progress.
  UpdateVisibility(false);
}

void HealthBar::SetShouldDisableOnZeroHealth(bool shouldDisable) {
  _shouldDisableOnZeroHealth = shouldDisable;
  UpdateVisibility(false);
}

void HealthBar::PlayDamageEffect(float left, float right) {
  // No hold is kept on the piece, because it destroys its own object when its growth ends.
  if (const auto piece = Instantiate<HealthBarPiece>(_healthBarPiecePrefab, _pieceRoot)) {
    piece->PlayDamageEffect(left, right);
  }
  if (!_shakeRoot) return;
  // A shake still under way would leave the bar where it had moved it; each one ends at rest.
  const Ref<Transform> root = _shakeRoot;
  root->SetLocalPosition({});
  Tween::ShakePosition(root, _shakeDuration,
                       {.strength = _shakeStrength, .vibrato = _shakeVibrato, .axes = {1, 1, 0}})
      .OnComplete([root] { root->SetLocalPosition({}); });
}

}  // namespace Ravelin::InGame
