#pragma once

#include "Engine/Core/Math.h"

namespace Playtest {

/// Whether the survivor could walk straight from one point of the ground to the other.
bool IsWalkable(Engine::Vec3 from, Engine::Vec3 to);

/// The point to head for on a way around whatever stands between the two. Where there is no way,
/// it is one that leads as near as can be.
Engine::Vec3 NextStepTowards(Engine::Vec3 from, Engine::Vec3 goal);

}  // namespace Playtest
