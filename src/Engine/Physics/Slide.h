#pragma once

#include <span>

#include "Engine/Physics/Shape.h"

namespace Engine::Physics {

/// How far `walker` gets when it tries to move by the level `motion` and slides along `obstacles`.
/// It never gets deeper into an obstacle that it began in, and is eased out by up to `recovery`.
Vec3 Slide(const Shape& walker, Vec3 motion, std::span<const Shape> obstacles, float recovery);

}  // namespace Engine::Physics
