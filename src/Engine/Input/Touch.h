#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine {

enum class TouchPhase : uint8_t { Began, Moved, Ended, Cancelled };

/// One thing that a finger did. The mouse is a finger while its left button is held.
struct Touch {
  static constexpr int64_t kMouse = -1;

  int64_t finger = kMouse;
  TouchPhase phase = TouchPhase::Began;
  /// In screen pixels, from the bottom-left corner.
  Vec2 position;
};

/// A turn of the mouse wheel; positive notches lead away from the user, or to the right.
struct WheelTurn {
  Vec2 position;
  Vec2 notches;
};

}  // namespace Engine
