#pragma once

#include <optional>

#include "Engine/Physics/Shape.h"

namespace Engine::Physics {

/// How far one shape is from another.
struct Separation {
  /// Negative when they overlap. Between two boxes that are apart it may be an underestimate.
  float gap = 0;
  /// The unit direction in which the first shape gets away from the second.
  Vec3 normal{0};
};

Separation Separate(const Shape& a, const Shape& b);

/// The share of `motion`, from 0 to 1, after which `moving` first touches `still`, if it ever does.
std::optional<float> TimeOfImpact(const Shape& moving, Vec3 motion, const Shape& still);

}  // namespace Engine::Physics
