#pragma once

#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// A smooth function through (time, value) keys that never overshoots them. Two keys give a
/// straight line; outside its keys the curve stays level. In content: `[[0, 0], [0.3, 1], [1, 0]]`.
class Curve {
 public:
  Curve() = default;
  /// The keys must rise in time.
  explicit Curve(std::vector<Vec2> keys);

  bool IsEmpty() const { return _keys.empty(); }
  /// 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  float SlopeAt(std::size_t index) const;

  std::vector<Vec2> _keys;
};

}  // namespace Engine
