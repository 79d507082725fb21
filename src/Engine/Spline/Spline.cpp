/*
 * Keeps a curve's points in local space and hands them out in world space. Edits and moves do not
 * rebuild the path themselves: `Path` compares the transform with the one that the path was built
 * at, and rebuilds when they differ or when an edit has cleared that record.
 */
#include "Engine/Spline/Spline.h"

#include <algorithm>

#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(Spline);

void Spline::LocalPoint::Describe(Fields& fields) {
  fields("position", position);
  fields("handleIn", handleIn);
  fields("handleOut", handleOut);
  fields("width", width);
}

void Spline::Describe(Fields& fields) { fields("_points", _points); }

SplinePoint Spline::Point(int index) const {
  const LocalPoint& point = _points.at(index);
  const auto toWorld = [&](Vec3 offset) {
    return GetTransform().TransformPoint(point.position + offset);
  };
  return {.position = toWorld(Vec3(0)),
          .handleIn = toWorld(point.handleIn.value_or(SmoothHandle(index, index - 1))),
          .handleOut = toWorld(point.handleOut.value_or(SmoothHandle(index, index + 1))),
          .width = point.width};
}

void Spline::SetPoint(int index, const SplinePoint& point) {
  // Going through all points fixes the neighbours' smooth handles, which would otherwise move.
  std::vector<SplinePoint> points = Points();
  points.at(index) = point;
  SetPoints(points);
}

std::vector<SplinePoint> Spline::Points() const {
  std::vector<SplinePoint> points;
  points.reserve(PointCount());
  for (int index = 0; index < PointCount(); ++index) {
    points.push_back(Point(index));
  }
  return points;
}

// Every point comes out with both handles fixed, since `ToLocal` fills them in; none stays smooth.
void Spline::SetPoints(std::span<const SplinePoint> points) {
  _points.clear();
  for (const SplinePoint& point : points) {
    _points.push_back(ToLocal(point));
  }
  _builtAt.reset();
}

void Spline::Reverse() {
  std::ranges::reverse(_points);
  // The way through a point turns round, so its handles change roles. A missing one stays missing,
  // and is worked out from the new neighbours.
  for (LocalPoint& point : _points) {
    std::swap(point.handleIn, point.handleOut);
  }
  _builtAt.reset();
}

void Spline::Rebuild() {
  _path = SplinePath(Points());
  // Recorded before the signal, so a listener that calls `Path` gets the new path and starts no
  // second rebuild.
  _builtAt = GetTransform().LocalToWorld();
  _rebuilt.Emit();
}

const SplinePath& Spline::Path() {
  if (_builtAt != GetTransform().LocalToWorld()) Rebuild();
  return _path;
}

Spline::LocalPoint Spline::ToLocal(const SplinePoint& point) const {
  const Transform& transform = GetTransform();
  const Vec3 position = transform.InverseTransformPoint(point.position);
  return {.position = position,
          .handleIn = transform.InverseTransformPoint(point.handleIn) - position,
          .handleOut = transform.InverseTransformPoint(point.handleOut) - position,
          .width = point.width};
}

// Parallel to the line between the point's neighbours, and a third as long as the way to the one
// that it points at: unevenly spaced points then make no loops.
Vec3 Spline::SmoothHandle(int index, int towardIndex) const {
  const auto at = [this](int i) { return _points[std::clamp(i, 0, PointCount() - 1)].position; };
  // The neighbour on the other side: 1 for index 2 toward 3. With points at 0, 3 and 9 on a line,
  // the middle one's handle toward 9 is 6 / 3 = 2 long. Past an end, `at` repeats the end point.
  const int awayIndex = 2 * index - towardIndex;
  return Normalized(at(towardIndex) - at(awayIndex)) * (Distance(at(index), at(towardIndex)) / 3);
}

}  // namespace Engine
