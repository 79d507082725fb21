/*
 * Builds the capsule's world shape from its radius, height and the object's transform.
 */
#include "Engine/Physics/CapsuleCollider.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("_radius", _radius);
  fields("_height", _height);
}

Physics::Shape CapsuleCollider::WorldShape() const {
  const Vec3 scale = WorldScale();
  const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
  // Radius 0.5, height 2 and scale 1 leave 1 - 0.5 = 0.5. A height below the width gives 0, which
  // is a sphere.
  const float halfLength = std::max(0.5f * _height * scale.y - radius, 0.f);
  return Physics::Shape::Capsule(WorldCenter(), GetTransform().Rotation(), halfLength, radius);
}

}  // namespace Engine
