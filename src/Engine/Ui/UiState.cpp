/*
 * Takes points back out of canvas space, and keeps the clip as one upright rectangle in that
 * space, so that nested clips combine by plain intersection.
 */
#include "Engine/Ui/UiState.h"

namespace Engine {

std::optional<Vec2> UiState::FromCanvas(Vec2 point) const {
  const glm::mat2 axes(toCanvas);
  if (std::abs(glm::determinant(axes)) < kLeastLength) return std::nullopt;
  return glm::inverse(axes) * (point - Vec2(toCanvas[3]));
}

void UiState::ClipTo(const Rect& localRect) {
  const Rect window = TransformRect(toCanvas, localRect);
  clip = clip ? clip->Intersection(window) : window;
}

Rect TransformRect(const Mat4& matrix, const Rect& rect) {
  const Vec2 center = matrix * Vec4(rect.Center(), 0, 1);
  const Vec2 half = rect.Size() / 2.f;
  // Absolute values keep the two axes from cancelling: turned by 90 degrees, a half size of 2 by 1
  // reaches 1 by 2.
  const Vec2 reach = glm::abs(Vec2(matrix[0])) * half.x + glm::abs(Vec2(matrix[1])) * half.y;
  return {center - reach, center + reach};
}

}  // namespace Engine
