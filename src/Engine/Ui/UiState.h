#pragma once

#include <optional>

#include "Engine/Core/Rect.h"

namespace Engine {

/// What a rectangle inherits from those around it, when it is drawn or touched.
struct UiState {
  /// To screen pixels or, on a canvas in the world, to the space of that canvas.
  Mat4 toCanvas{1};
  /// In that same space.
  std::optional<Rect> clip;
  float alpha = 1;
  bool isGreyedOut = false;
  bool isTouchable = true;
  bool isInteractable = true;
  /// Only drawing sets this; what it allows to differ can never change the game.
  bool isDrawing = false;

  Vec2 ToCanvas(Vec2 point) const {
    return Vec2(toCanvas[0]) * point.x + Vec2(toCanvas[1]) * point.y + Vec2(toCanvas[3]);
  }
  /// None when the rectangle has been scaled to nothing.
  std::optional<Vec2> FromCanvas(Vec2 point) const;
  void ClipTo(const Rect& localRect);
  bool Clips(Vec2 canvasPoint) const { return clip && !clip->Contains(canvasPoint); }
};

/// The upright rectangle round `rect` after a transformation.
Rect TransformRect(const Mat4& matrix, const Rect& rect);

}  // namespace Engine
