#pragma once

#include <vector>

#include "Synth/RecipeNode.h"

namespace Synth {

/// A positive value that glides through timed points by equal ratios, as the ear hears pitch.
class Sweep {
 public:
  explicit Sweep(float constant) : _points{{0, constant}} {}
  /// Reads a number, or a map from seconds to numbers.
  Sweep(const RecipeNode& node, Range range);

  float At(float time) const;

 private:
  struct Point {
    float time;
    float value;
  };

  std::vector<Point> _points;
};

}  // namespace Synth
