/*
 * Turns a getter and a setter of a UI object into a tween that starts from what the one returns
 * and feeds the other until the end value is reached.
 */
#include "Engine/Ui/UiTween.h"

#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine::UiTween {
namespace {

template <class Target, class Get, class Set, class Value>
Tween Through(Ref<Target> target, Get get, Set set, Value end, float duration) {
  // The lambdas copy what they need, since they run after this call has returned and its
  // parameters are gone. The target goes in first as the owner of the tween.
  return Tween::To(
      target, [=]() -> Value { return std::invoke(get, *target); },
      [=](const Value& value) { std::invoke(set, *target, value); }, end, duration);
}

Tween AlongAxis(Ref<RectTransform> target, int axis, float end, float duration) {
  const auto get = [axis](const RectTransform& rect) { return rect.AnchoredPosition()[axis]; };
  const auto set = [axis](RectTransform& rect, float value) {
    // The position is read afresh on each write and only one component replaced, so something else
    // may move the other axis meanwhile.
    Vec2 position = rect.AnchoredPosition();
    position[axis] = value;
    rect.SetAnchoredPosition(position);
  };
  return Through(target, get, set, end, duration);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> target, float alpha, float duration) {
  return Through(target, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

Tween Fade(Ref<Graphic> target, float alpha, float duration) {
  return Through(target, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

Tween Tint(Ref<Graphic> target, Color color, float duration) {
  return Through(target, &Graphic::GetColor, &Graphic::SetColor, color, duration);
}

Tween AnchoredMove(Ref<RectTransform> target, Vec2 position, float duration) {
  return Through(target, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                 position, duration);
}

Tween AnchoredMoveY(Ref<RectTransform> target, float y, float duration) {
  return AlongAxis(target, 1, y, duration);
}

}  // namespace Engine::UiTween
