/*
 * Evaluates a cubic through the keys: Evaluate finds the two keys around the time and bends the
 * blend between them by the slopes that SlopeAt takes from the neighbouring keys.
 */
#include "Engine/Core/Curve.h"

namespace Engine {
namespace {

float Slope(Vec2 from, Vec2 to) { return Ratio(to.y - from.y, to.x - from.x); }

}  // namespace

Curve::Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  // Negated so that a NaN time also ends here.
  if (!(time > _keys.front().x)) return _keys.front().y;
  if (time >= _keys.back().x) return _keys.back().y;

  std::size_t next = 1;
  // Stops before the end because time lies below the last key. It leaves from.x <= time < to.x, so
  // the span is above zero.
  while (_keys[next].x <= time) {
    ++next;
  }
  const Vec2 from = _keys[next - 1];
  const Vec2 to = _keys[next];
  const float span = to.x - from.x;
  const float t = (time - from.x) / span;
  const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
  return LerpUnclamped(from.y, to.y, t * t * (3 - 2 * t)) + span * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t index) const {
  if (index == 0) return Slope(_keys[0], _keys[1]);
  const float before = Slope(_keys[index - 1], _keys[index]);
  if (index + 1 == _keys.size()) return before;
  // Slopes of 1 and 3 give 1.5; a peak or valley gives 0.
  const float after = Slope(_keys[index], _keys[index + 1]);
  // The harmonic mean keeps each piece between its two keys.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace Engine
