/*
 * Flattens cubic curves into a chain of knots, each holding its distance from the start, and
 * answers lookups by blending between neighbouring knots. The constructor places the first knot,
 * appends the curves in order and aims the knots last, because aiming samples the finished chain
 * on both sides of each knot. A search by position only works out a distance and leaves the rest
 * to the lookup by distance, so both give the same kind of sample.
 */
#include "Engine/Spline/SplinePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

constexpr float kPieceLength = 0.5f;
constexpr float kMinPiecesPerCurve = 8;
/// Knots closer than this are one: the direction between them would be noise.
constexpr float kMinPieceLength = 0.005f;

Vec3 Bezier(const SplinePoint& from, const SplinePoint& to, float t) {
  const float s = 1 - t;
  return s * s * s * from.position + 3 * s * s * t * from.handleOut + 3 * s * t * t * to.handleIn +
         t * t * t * to.position;
}

Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
  const Vec3 direction = Normalized(vector);
  return direction == Vec3(0) ? fallback : direction;
}

}  // namespace

SplinePath::SplinePath(std::span<const SplinePoint> points) {
  if (points.empty()) return;
  _knots.push_back({.position = points.front().position, .width = points.front().width});
  for (size_t i = 1; i < points.size(); ++i) {
    AddCurve(points[i - 1], points[i]);
  }
  AimKnots();
}

SplineSample SplinePath::At(float distance) const {
  if (IsEmpty()) return {};
  // Written so that a NaN fails the comparison and becomes 0 as well. The upper bound keeps the
  // search below from running off the last knot.
  distance = distance > 0 ? std::min(distance, Length()) : 0;
  // Finds the first knot at or beyond the distance. With knots at 0, 0.5 and 1, a distance of 0.6
  // falls between the last two with `t` 0.2. At 0 both iterators are the first knot, the span is 0
  // and so is `t`.
  const auto after = std::ranges::lower_bound(_knots, distance, {}, &Knot::distance);
  const auto before = after == _knots.begin() ? after : after - 1;
  const float span = after->distance - before->distance;
  const float t = span > 0 ? (distance - before->distance) / span : 0;

  // Opposite directions cancel out halfway between two knots, hence the fallback. A vertical
  // direction likewise leaves no level `right`, which then becomes the x axis.
  const Vec3 forward = DirectionOr(glm::mix(before->forward, after->forward, t), after->forward);
  return {.position = glm::mix(before->position, after->position, t),
          .forward = forward,
          .right = DirectionOr({forward.z, 0, -forward.x}, {1, 0, 0}),
          .width = glm::mix(before->width, after->width, t),
          .distance = distance,
          .percent = Length() > 0 ? distance / Length() : 0};
}

SplineSample SplinePath::Project(Vec3 position) const {
  float nearest = 0;
  float leastSquared = std::numeric_limits<float>::max();
  // A single knot skips the loop and is returned through distance 0. Of equally near places the
  // first along the path wins.
  for (size_t i = 1; i < _knots.size(); ++i) {
    const Knot& from = _knots[i - 1];
    const Knot& to = _knots[i];
    const Vec3 piece = to.position - from.position;
    const Vec3 offset = position - from.position;
    // The share of the piece at which a perpendicular from `position` meets it, clamped so that
    // places beyond either end count as that end.
    const float t = std::clamp(glm::dot(offset, piece) / glm::dot(piece, piece), 0.f, 1.f);
    const Vec3 miss = offset - piece * t;
    if (const float squared = glm::dot(miss, miss); squared < leastSquared) {
      leastSquared = squared;
      nearest = glm::mix(from.distance, to.distance, t);
    }
  }
  return At(nearest);
}

void SplinePath::AddCurve(const SplinePoint& from, const SplinePoint& to) {
  // Where two roads are joined, two points share a place. Their handles must not make a loop there.
  if (glm::distance(from.position, to.position) < kMinPieceLength) return;

  const float hullLength = glm::distance(from.position, from.handleOut) +
                           glm::distance(from.handleOut, to.handleIn) +
                           glm::distance(to.handleIn, to.position);
  // The polygon through the handles is never shorter than the curve, so pieces average at most
  // `kPieceLength`. A hull of 10 gives 20 pieces; a hull of 2 would give 4 and is raised to 8.
  const float pieces = std::max(std::ceil(hullLength / kPieceLength), kMinPiecesPerCurve);
  // Starts at 1 because the knot for `t` = 0 is there already. The last `t` is exactly 1, which
  // yields the end point without rounding.
  for (float piece = 1; piece <= pieces; ++piece) {
    const float t = piece / pieces;
    AddKnot(Bezier(from, to, t), glm::mix(from.width, to.width, t));
  }
}

void SplinePath::AddKnot(Vec3 position, float width) {
  const bool isCrowded = glm::distance(position, _knots.back().position) < kMinPieceLength;
  // The first knot is never replaced, so the path starts exactly on its first point.
  if (isCrowded && _knots.size() == 1) return;
  // The later knot wins, so that the path ends exactly on its last point.
  if (isCrowded) _knots.pop_back();
  // Must follow the removal above: `Length()` is then that of the knot before the replaced one.
  const float distance = Length() + glm::distance(position, _knots.back().position);
  _knots.push_back({.position = position, .width = width, .distance = distance});
}

// Directions are taken over a stretch of road, so that lanes bend round a sharp corner instead of
// jumping across it.
void SplinePath::AimKnots() {
  for (Knot& knot : _knots) {
    // Only positions are used here, so it does no harm that some knots are not aimed yet. At the
    // ends the distance is clamped, and the stretch reaches to one side only.
    const Vec3 behind = At(knot.distance - kPieceLength).position;
    const Vec3 ahead = At(knot.distance + kPieceLength).position;
    knot.forward = DirectionOr(ahead - behind, knot.forward);
  }
}

}  // namespace Engine
