/*
 * Builds spheres, capsules and boxes in one common form, so that finding bounds and moving need no
 * case for the kind of shape.
 */
#include "Engine/Physics/Shape.h"

namespace Engine::Physics {

Shape Shape::Sphere(Vec3 center, float radius) { return {.center = center, .radius = radius}; }

Shape Shape::Capsule(Vec3 center, const Quat& rotation, float halfLength, float radius) {
  return {.center = center,
          .axes = glm::mat3_cast(rotation),
          .halfSize = {0, halfLength, 0},
          .radius = radius};
}

Shape Shape::Box(Vec3 center, const Quat& rotation, Vec3 halfSize) {
  return {.center = center, .axes = glm::mat3_cast(rotation), .halfSize = halfSize, .isBox = true};
}

Aabb Shape::Bounds() const {
  // An upright capsule with half length 1 and radius 0.5 gets the extent (0.5, 1.5, 0.5); a box
  // adds no radius.
  Vec3 extent(radius);
  for (int axis = 0; axis < 3; ++axis) {
    extent += glm::abs(axes[axis]) * halfSize[axis];
  }
  return {center - extent, center + extent};
}

Shape Shape::Moved(Vec3 offset) const {
  Shape moved = *this;
  moved.center += offset;
  return moved;
}

}  // namespace Engine::Physics
