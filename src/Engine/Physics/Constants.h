#pragma once

#include "Engine/Core/Math.h"

namespace Engine::Physics {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// The ground is flat and endless, and needs no collider.
inline constexpr float kGroundHeight = 0;

}  // namespace Engine::Physics
