#pragma once

#include <array>
#include <cstdint>

namespace Engine::Physics {

/// What a collider does to the others.
enum class Role : uint8_t {
  /// Reports what touches it and stops nothing.
  Trigger,
  /// Stops walkers and bodies.
  Obstacle,
  /// A character controller: triggers notice it, but it stops nothing.
  Walker,
};

inline constexpr std::array kAllRoles{Role::Trigger, Role::Obstacle, Role::Walker};

}  // namespace Engine::Physics
