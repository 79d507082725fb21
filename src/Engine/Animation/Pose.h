#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace Engine {

/// One thing that clips can change about one part of an animated object.
struct PoseChannel {
  enum class Kind {
    Position,  ///< Added to the rest position.
    Rotation,  ///< Euler angles, turned on from the rest rotation.
    Scale,     ///< Multiplies the rest scale.
    Active,
    Value,  ///< Of an `Animatable` component, by `name`.
  };

  std::string part;
  std::string name;
  Kind kind = Kind::Value;

  /// The value that changes nothing, for the kinds that have one.
  Vec4 Neutral() const { return Vec4(kind == Kind::Scale ? 1 : 0); }

  bool operator==(const PoseChannel&) const = default;
};

/// A value for each channel of a controller.
using Pose = std::vector<Vec4>;

}  // namespace Engine
