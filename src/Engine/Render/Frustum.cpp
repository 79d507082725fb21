/*
 * Takes six planes from a matrix and tests boxes against them.
 */
#include "Engine/Render/Frustum.h"

#include <algorithm>
#include <cstddef>

namespace Engine {

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (std::size_t axis = 0; axis < 3; ++axis) {
    _planes[axis * 2] = rows[3] + rows[axis];
    _planes[axis * 2 + 1] = rows[3] - rows[axis];
  }
}

bool Frustum::Touches(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  const Vec3 center = bounds.Center();
  const Vec3 half = bounds.max - center;
  return std::ranges::all_of(_planes, [&](const Vec4& plane) {
    const Vec3 normal(plane);
    // The last term is how far the box reaches along the normal, so only a box wholly behind some
    // plane fails.
    return glm::dot(normal, center) + plane.w + glm::dot(glm::abs(normal), half) >= 0;
  });
}

}  // namespace Engine
