#pragma once

#include "Engine/Core/Math.h"

namespace Engine {

/// The axes along which a rectangle takes the size of what is in it.
enum class Fit { None, Width, Height, Both };

constexpr bool FitsWidth(Fit fit) { return fit == Fit::Width || fit == Fit::Both; }
constexpr bool FitsHeight(Fit fit) { return fit == Fit::Height || fit == Fit::Both; }

constexpr Vec2 FittedSize(Fit fit, Vec2 size, Vec2 content) {
  return {FitsWidth(fit) ? content.x : size.x, FitsHeight(fit) ? content.y : size.y};
}

}  // namespace Engine
