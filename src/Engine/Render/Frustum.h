#pragma once

#include <array>

#include "Engine/Render/Bounds.h"

namespace Engine {

/// The volume that a projection shows, as six planes.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  /// Errs on the side of yes for a large box just off an edge.
  bool Touches(const Bounds& bounds) const;

 private:
  std::array<Vec4, 6> _planes;
};

}  // namespace Engine
