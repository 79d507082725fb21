/*
 * Reads timed points from a recipe and works out the value at times between them.
 */
#include "Synth/Sweep.h"

#include <algorithm>
#include <cmath>

namespace Synth {

Sweep::Sweep(const RecipeNode& node, Range range) {
  if (!node.IsMap()) {
    _points.push_back({0, node.Number(range)});
    return;
  }
  for (const auto& [time, value] : node.Entries()) {
    const Point point{time.Number(kSeconds), value.Number(range)};
    // Strictly rising times let At search by halves and never divide by a zero span.
    if (!_points.empty() && point.time <= _points.back().time) time.Fail("times must rise");
    _points.push_back(point);
  }
  if (_points.empty()) node.Fail("a sweep needs a point");
}

// Holds the first value before the first point and the last value after the last. From 100 at 0
// seconds to 400 at 2, time 1 gives 100 * 4^0.5 = 200.
float Sweep::At(float time) const {
  const auto next = std::ranges::upper_bound(_points, time, {}, &Point::time);
  if (next == _points.begin()) return next->value;
  const Point& last = *std::prev(next);
  if (next == _points.end()) return last.value;
  const float progress = (time - last.time) / (next->time - last.time);
  return last.value * std::pow(next->value / last.value, progress);
}

}  // namespace Synth
