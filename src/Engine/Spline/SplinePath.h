#pragma once

#include <span>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// A control point of a cubic spline. The handles are positions, in the same space as the point.
struct SplinePoint {
  Vec3 position{0};
  /// The handle toward the previous point.
  Vec3 handleIn{0};
  /// The handle toward the next point.
  Vec3 handleOut{0};
  float width = 1;
};

/// A place on a spline, in world space.
struct SplineSample {
  /// The place in a lane: -1 is the left edge, 0 the middle and 1 the right edge.
  Vec3 InLane(float lane) const { return position + right * (lane * 0.5f * width); }
  /// Facing along the spline.
  Quat Rotation() const { return LookRotation(forward); }

  Vec3 position{0};
  Vec3 forward{0, 0, 1};
  /// Always level.
  Vec3 right{1, 0, 0};
  float width = 0;
  /// From the start, along the spline.
  float distance = 0;
  /// `distance` as a share of the whole length, from 0 to 1.
  float percent = 0;
};

/// A cubic spline cut into short straight pieces, so that it can be measured and searched.
class SplinePath {
 public:
  SplinePath() = default;
  explicit SplinePath(std::span<const SplinePoint> points);

  bool IsEmpty() const { return _knots.empty(); }
  float Length() const { return IsEmpty() ? 0 : _knots.back().distance; }

  /// The place at a distance from the start, which is clamped to the path.
  SplineSample At(float distance) const;
  /// The place nearest to `position`.
  SplineSample Project(Vec3 position) const;

 private:
  struct Knot {
    Vec3 position{0};
    Vec3 forward{0, 0, 1};
    float width = 0;
    float distance = 0;
  };

  void AddCurve(const SplinePoint& from, const SplinePoint& to);
  void AddKnot(Vec3 position, float width);
  void AimKnots();

  std::vector<Knot> _knots;
};

}  // namespace Engine
