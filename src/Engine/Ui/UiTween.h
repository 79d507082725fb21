#pragma once

#include "Engine/Tween/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class RectTransform;

/// Tweens of UI values. Each belongs to its target, so `Tween::Kill(target)` stops it.
namespace UiTween {

Tween Fade(Ref<CanvasGroup> target, float alpha, float duration);
Tween Fade(Ref<Graphic> target, float alpha, float duration);
Tween Tint(Ref<Graphic> target, Color color, float duration);
Tween AnchoredMove(Ref<RectTransform> target, Vec2 position, float duration);
Tween AnchoredMoveY(Ref<RectTransform> target, float y, float duration);

}  // namespace UiTween
}  // namespace Engine
