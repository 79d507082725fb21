/*
 * Shows a running sum for as long as pick-ups keep coming. Each `Add` raises the sum, shows and
 * bumps the text and emits `OnAdd`, whose debounce puts off `Hide` until `_hideDelay` has passed
 * without another.
 */
#include "InGame/Common/Collectible/CollectibleIndicator.h"

#include "Engine/Ui/Ui.h"

namespace Ravelin::InGame {

namespace {

constexpr float kBumpHeight = 10;
constexpr float kBumpTime = 0.1f;

}  // namespace

REGISTER_COMPONENT(CollectibleIndicator);

void CollectibleIndicator::Describe(Fields& fields) {
  fields("_itemType", _itemType);
  fields.Required("_amountText", _amountText);
  fields.Required("_canvasGroup", _canvasGroup);
  fields.Required("_animRect", _animRect);
  fields("_showDuration", _showDuration);
  fields("_hideDuration", _hideDuration);
  fields("_hideDelay", _hideDelay);
}

void CollectibleIndicator::Init() {
  // Read once, before the first bump, so that a bump cut short cannot shift the resting height.
  _originalAnimRectY = _animRect->AnchoredPosition().y;
  OnAdd.Debounce(_hideDelay).Subscribe(this, [this] { Hide(); });
}

void CollectibleIndicator::Add(int amount) {
  SetAmount(_amount + amount);
  // Also stops a fade-out under way, whose end would zero the sum: 2 more during the fade of "+3"
  // gives "+5".
  Tween::Kill(_canvasGroup);
  UiTween::Fade(_canvasGroup, 1, _showDuration);
  Bump();
  OnAdd.Emit(amount);
}

void CollectibleIndicator::SetAmount(int amount) {
  _amount = amount;
  _amountText->SetText(fmt::format("+{0}", amount));
}

void CollectibleIndicator::Bump() {
  Tween::Kill(_animRect);
  // Two yoyo loops are one trip up and one back, 0.1 seconds each. The fixed start lets a new bump
  // begin cleanly from rest.
  UiTween::AnchoredMoveY(_animRect, _originalAnimRectY + kBumpHeight, kBumpTime)
      .From(_originalAnimRectY)
      .SetLoops(2, LoopType::Yoyo);
}

void CollectibleIndicator::Hide() {
  Tween::Kill(_canvasGroup);
  UiTween::Fade(_canvasGroup, 0, _hideDuration).BindTo(this).OnComplete([this] { SetAmount(0); });
}

}  // namespace Ravelin::InGame
