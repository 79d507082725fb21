#pragma once

#include <optional>

#include "Engine/Core/Math.h"

namespace Playtest {

/// Whether the survivor could walk straight from one point of the ground to the other.
bool IsWalkable(Engine::Vec3 from, Engine::Vec3 to);

/// The point to head for on a way around whatever stands between the two. Where there is no way,
/// it is one that leads as near as can be.
Engine::Vec3 NextStepTowards(Engine::Vec3 from, Engine::Vec3 goal);

/// Keeps to the way that it chose while that stays clear. Around an obstacle, two ways of about the
/// same length can each look the better one from a step along the other; one who chose afresh at
/// every step would go to and fro for ever.
class Way {
 public:
  /// Nearer than this, a point counts as reached.
  static constexpr float kArrivalRadius = 0.7f;

  Engine::Vec3 NextStep(Engine::Vec3 from, Engine::Vec3 goal);

 private:
  struct Plan {
    Engine::Vec3 goal;
    Engine::Vec3 step;
  };
  std::optional<Plan> _plan;
};

}  // namespace Playtest
