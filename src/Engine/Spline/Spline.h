#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Reactive/Subject.h"
#include "Engine/Scene/Component.h"
#include "Engine/Spline/SplinePath.h"

namespace Engine {

/// A cubic curve with a width, such as a road. It moves with its object, but every position that
/// goes in or comes out is in world space. Changes take effect at the next use, or with `Rebuild`.
class Spline : public Component {
 public:
  void Describe(Fields& fields) override;

  int PointCount() const { return static_cast<int>(_points.size()); }
  /// Both throw `std::out_of_range` for a point that is not there.
  SplinePoint Point(int index) const;
  void SetPoint(int index, const SplinePoint& point);
  std::vector<SplinePoint> Points() const;
  void SetPoints(std::span<const SplinePoint> points);
  /// Keeps the shape and swaps start and end.
  void Reverse();

  /// Works out the samples now, and has every follower find its place again.
  void Rebuild();
  const Subject<>& OnRebuilt() const { return _rebuilt; }

  /// Rebuilds first if anything has changed, as do the three below.
  const SplinePath& Path();
  float Length() { return Path().Length(); }
  /// The place at a share of the length, from 0 to 1.
  SplineSample Sample(float percent) { return Path().At(percent * Length()); }
  /// The place nearest to `position`.
  SplineSample Project(Vec3 position) { return Path().Project(position); }

 private:
  /// A point as content gives it: local to the object, with the handles as offsets.
  struct LocalPoint {
    void Describe(Fields& fields);

    Vec3 position;
    std::optional<Vec3> handleIn;
    std::optional<Vec3> handleOut;
    float width = 1;
  };

  LocalPoint ToLocal(const SplinePoint& point) const;
  Vec3 SmoothHandle(int index, int towardIndex) const;

  std::vector<LocalPoint> _points;
  SplinePath _path;
  /// Where the object was when the path was built; none after a point has changed.
  std::optional<Mat4> _builtAt;
  Subject<> _rebuilt;
};

}  // namespace Engine
