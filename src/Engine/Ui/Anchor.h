#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

class Data;

/// The part of its parent that a rectangle hangs on, in fractions from the bottom-left. Along an
/// axis where `min` and `max` differ, the rectangle stretches with its parent.
struct Anchor {
  Vec2 min;
  Vec2 max;

  static constexpr Anchor At(Vec2 point) { return {point, point}; }
  static constexpr Anchor Center() { return At({0.5f, 0.5f}); }
  static constexpr Anchor Stretch() { return {{0, 0}, {1, 1}}; }

  Vec2 Middle() const { return (min + max) / 2.f; }
};

/// Reads a name such as `top-left` or `stretch-top`, a point, or `{min: [x, y], max: [x, y]}`.
void ReadValue(const Data& data, Anchor& anchor);

/// Where something lies in the room it has: 0 is the left or the bottom, 1 the right or the top.
struct Alignment {
  Vec2 fraction{0.5f, 0.5f};
};

/// Reads a name such as `top-left`, or a point.
void ReadValue(const Data& data, Alignment& alignment);

}  // namespace Engine
