#include "Engine/Physics/Separation.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::Physics {
namespace {

constexpr float kTiny = 1e-6f;
constexpr float kTouchingGap = 1e-4f;
constexpr int kSegmentHalvings = 16;
constexpr int kMaxAdvances = 24;

/// Shapes in the very same place part in this direction.
constexpr Vec3 kAnyDirection{1, 0, 0};

Separation FromOffset(Vec3 offset, float radii) {
  const float distance = glm::length(offset);
  return {distance - radii, distance > kTiny ? offset / distance : kAnyDirection};
}

/// How far up the capsule's segment lies the point nearest to `point`.
float NearestAlong(const Shape& capsule, Vec3 point) {
  const float along = glm::dot(point - capsule.center, capsule.axes[1]);
  return std::clamp(along, -capsule.halfSize.y, capsule.halfSize.y);
}

Separation CapsuleFromCapsule(const Shape& a, const Shape& b) {
  const Vec3 between = b.center - a.center;
  const float cosine = glm::dot(a.axes[1], b.axes[1]);
  const float sineSquared = 1 - cosine * cosine;

  // Start where the two lines come closest, then settle on each segment in turn.
  float along = 0;
  if (sineSquared > kTiny) {
    along = glm::dot(between, a.axes[1] - cosine * b.axes[1]) / sineSquared;
    along = std::clamp(along, -a.halfSize.y, a.halfSize.y);
  }
  const Vec3 onB = b.center + b.axes[1] * NearestAlong(b, a.center + a.axes[1] * along);
  const Vec3 onA = a.center + a.axes[1] * NearestAlong(a, onB);
  return FromOffset(onA - onB, a.radius + b.radius);
}

/// From the nearest point of a box at the origin to `point`.
Vec3 OutsideBox(Vec3 point, Vec3 halfSize) {
  return point - glm::clamp(point, -halfSize, halfSize);
}

/// The point of a segment that is nearest to a box at the origin. The distance is convex along the
/// segment, so its slope tells in which half to go on looking.
Vec3 NearestToBox(Vec3 center, Vec3 halfSegment, Vec3 halfSize) {
  if (halfSegment == Vec3(0)) return center;
  for (int halving = 0; halving < kSegmentHalvings; ++halving) {
    const float slope = glm::dot(OutsideBox(center, halfSize), halfSegment);
    if (std::abs(slope) < kTiny * kTiny) break;
    halfSegment *= 0.5f;
    center += slope < 0 ? halfSegment : -halfSegment;
  }
  return center;
}

/// The nearest way out through a box's sides. Up and down are no way out for someone who walks.
Separation FromInsideBox(Vec3 point, float radius, const Shape& box) {
  constexpr float kSteepestSide = 0.75f;
  Separation best{-std::numeric_limits<float>::max()};
  for (int axis = 0; axis < 3; ++axis) {
    const float gap = std::abs(point[axis]) - box.halfSize[axis] - radius;
    if (gap > best.gap && std::abs(box.axes[axis].y) < kSteepestSide) {
      best = {gap, point[axis] < 0 ? -box.axes[axis] : box.axes[axis]};
    }
  }
  return best;
}

Separation CapsuleFromBox(const Shape& capsule, const Shape& box) {
  const glm::mat3 toBox = glm::transpose(box.axes);
  const Vec3 nearest = NearestToBox(toBox * (capsule.center - box.center),
                                    toBox * capsule.HalfSegment(), box.halfSize);
  const Vec3 outside = OutsideBox(nearest, box.halfSize);
  if (glm::length(outside) <= kTouchingGap) return FromInsideBox(nearest, capsule.radius, box);
  return FromOffset(box.axes * outside, capsule.radius);
}

/// The widest gap along any of the fifteen axes that can separate two boxes.
Separation BoxFromBox(const Shape& a, const Shape& b) {
  Separation best{-std::numeric_limits<float>::max()};
  const auto consider = [&](Vec3 axis) {
    const float length = glm::length(axis);
    if (length < kTouchingGap) return;
    axis /= length;
    const float offset = glm::dot(a.center - b.center, axis);
    const float reach = glm::dot(glm::abs(axis * a.axes), a.halfSize) +
                        glm::dot(glm::abs(axis * b.axes), b.halfSize);
    const float gap = std::abs(offset) - reach;
    if (gap > best.gap) best = {gap, offset < 0 ? -axis : axis};
  };
  for (int i = 0; i < 3; ++i) {
    consider(a.axes[i]);
    consider(b.axes[i]);
    for (int j = 0; j < 3; ++j) {
      consider(glm::cross(a.axes[i], b.axes[j]));
    }
  }
  return best;
}

}  // namespace

Separation Separate(const Shape& a, const Shape& b) {
  if (a.isBox && b.isBox) return BoxFromBox(a, b);
  if (b.isBox) return CapsuleFromBox(a, b);
  if (!a.isBox) return CapsuleFromCapsule(a, b);
  const Separation reversed = CapsuleFromBox(b, a);
  return {reversed.gap, -reversed.normal};
}

// Convex shapes cannot meet before the gap along their normal has closed, so it is always safe to
// advance that far and look again.
std::optional<float> TimeOfImpact(const Shape& moving, Vec3 motion, const Shape& still) {
  float time = 0;
  for (int advance = 0; advance < kMaxAdvances; ++advance) {
    const Separation separation = Separate(moving.Moved(motion * time), still);
    if (separation.gap <= kTouchingGap) return time;
    const float closing = -glm::dot(motion, separation.normal);
    if (closing * (1 - time) < separation.gap) return std::nullopt;
    time += separation.gap / closing;
  }
  return time;
}

}  // namespace Engine::Physics
