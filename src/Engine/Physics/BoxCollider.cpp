/*
 * Builds the box's world shape from its size and the object's transform, anew on each call.
 */
#include "Engine/Physics/BoxCollider.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("_size", _size);
}

Physics::Shape BoxCollider::WorldShape() const {
  // A size of (2, -4, 6) at scale 1 gives (1, 2, 3).
  const Vec3 halfSize = 0.5f * glm::abs(_size) * WorldScale();
  return Physics::Shape::Box(WorldCenter(), GetTransform().Rotation(), halfSize);
}

}  // namespace Engine
