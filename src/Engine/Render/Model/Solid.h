#pragma once

#include <vector>

#include "Engine/Render/Bounds.h"

namespace Engine {

/// A shape before it is painted: convex faces, clockwise from outside, that share their corners,
/// so that moving a corner opens no crack.
class Solid {
 public:
  using Face = std::vector<int>;
  /// A loop of points, clockwise when seen from the next loop.
  using Ring = std::vector<Vec3>;

  /// Corners that coincide are merged, and a face left with no area is dropped.
  void AddFace(const std::vector<Vec3>& corners);
  /// Adds a flat face that may be concave.
  void AddCap(const std::vector<Vec3>& corners);
  /// Joins each ring to the next. All have the same number of points.
  void AddBands(const std::vector<Ring>& rings, bool areRingsClosed = true);
  /// Joins the rings and closes both ends.
  void AddLoft(const std::vector<Ring>& rings);

  /// Merges the corners that have come to coincide.
  void Weld();
  /// Splits every face into triangles.
  void Triangulate();
  Vec3 NormalOf(const Face& face) const;
  Bounds GetBounds() const;

  std::vector<Vec3> points;
  std::vector<Face> faces;

 private:
  std::vector<Vec3> CornersOf(const Face& face) const;
};

}  // namespace Engine
