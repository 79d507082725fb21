/*
 * Presents a ball to the physics code as a capsule without length, sized by the object's scale.
 */
#include "Engine/Physics/SphereCollider.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(SphereCollider);

void SphereCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("_radius", _radius);
}

Physics::Shape SphereCollider::WorldShape() const {
  const Vec3 scale = WorldScale();
  // A radius of 0.5 under scales 1, 3 and 2 becomes 1.5.
  const float radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
  return Physics::Shape::Capsule(WorldCenter(), GetTransform().Rotation(), 0, radius);
}

}  // namespace Engine
