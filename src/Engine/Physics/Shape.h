#pragma once

#include "Engine/Core/Math.h"

namespace Engine::Physics {

/// A box along the world's axes.
struct Aabb {
  Vec3 min{0};
  Vec3 max{0};

  bool Overlaps(const Aabb& other) const {
    return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z &&
           max.z >= other.min.z && min.y <= other.max.y && max.y >= other.min.y;
  }

  /// The room that this box passes through when moved by `motion`.
  Aabb Swept(Vec3 motion) const {
    return {glm::min(min, min + motion), glm::max(max, max + motion)};
  }

  Aabb Grown(float margin) const { return {min - margin, max + margin}; }
};

/// A collider's volume in the world: a box, or everything within `radius` of a line segment, which
/// is a capsule or, when the segment has no length, a sphere.
struct Shape {
  static Shape Sphere(Vec3 center, float radius);
  static Shape Capsule(Vec3 center, const Quat& rotation, float halfLength, float radius);
  static Shape Box(Vec3 center, const Quat& rotation, Vec3 halfSize);

  Aabb Bounds() const;
  Shape Moved(Vec3 offset) const;

  /// From the centre to the upper end of a capsule's segment.
  Vec3 HalfSegment() const { return axes[1] * halfSize.y; }

  Vec3 center{0};
  glm::mat3 axes{1};
  /// Along `axes`, without the radius. A capsule has only a y.
  Vec3 halfSize{0};
  float radius = 0;
  bool isBox = false;
};

}  // namespace Engine::Physics
