#pragma once

#include <cstdint>
#include <memory>

#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Layers.h"

namespace Engine::Physics {

/// Lets bodies bounce, slide and roll on the ground and on obstacles, through Bullet.
///
/// Everything that takes part in a step is submitted before it, under a key that stays the same
/// from step to step. What is no longer submitted is forgotten, so sleeping bodies and the scenery
/// far from any body cost nothing. Bodies pass through each other.
class ContactSolver {
 public:
  using Key = uint64_t;

  struct Part {
    Shape shape;
    Layer layer;
    LayerMask partners = LayerMask::None();
    /// Zero for an obstacle.
    float mass = 0;
    /// Zero for a body that must not turn.
    float inertia = 0;
    float bounce = 0;
    float friction = 0;
    Vec3 velocity{0};
    Vec3 angularVelocity{0};
  };

  struct Result {
    Vec3 center;
    Quat rotation;
    Vec3 velocity;
    Vec3 angularVelocity;
  };

  ContactSolver();
  ~ContactSolver();

  void Submit(Key key, const Part& part);
  void Step(float seconds);
  /// Where the last step has left a part that was submitted for it.
  Result ResultOf(Key key) const;

 private:
  struct World;
  std::unique_ptr<World> _world;
};

}  // namespace Engine::Physics
