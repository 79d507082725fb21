#pragma once

#include <limits>

#include "Engine/Core/Math.h"

namespace Engine {

/// A box along the axes. It starts empty and grows around what it is given.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return IsEmpty() ? Vec3(0) : (min + max) * 0.5f; }
  Vec3 Size() const { return IsEmpty() ? Vec3(0) : max - min; }

  static constexpr int kCornerCount = 8;
  /// Bits 0, 1 and 2 of the index choose the far side on x, y and z.
  Vec3 Corner(int index) const;

  void Encapsulate(const Vec3& point);
  void Encapsulate(const Bounds& other);

  /// The smallest box along the axes that holds this one after the transformation.
  Bounds Transformed(const Mat4& matrix) const;
};

}  // namespace Engine
