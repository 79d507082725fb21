#pragma once

#include "Engine/Physics/CapsuleCollider.h"

namespace Engine {

/// A capsule that walks: it slides along solid colliders and stands on the ground. Triggers notice
/// it however it is moved, but it stops nothing itself.
class CharacterController : public CapsuleCollider {
 public:
  /// Moves by `motion`, as far as the way is free. A disabled controller stays where it is.
  void Move(Vec3 motion);
  /// Walks for one frame at the level part of `velocity`, and falls when in the air.
  void SimpleMove(Vec3 velocity);

  /// These two describe the last move.
  Vec3 Velocity() const { return _velocity; }
  bool IsGrounded() const { return _isGrounded; }

 private:
  Physics::Role GetRole() const override { return Physics::Role::Walker; }
  Vec3 SlideAlongObstacles(const Physics::Shape& shape, Vec3 motion) const;

  Vec3 _velocity{0};
  float _fallSpeed = 0;
  bool _isGrounded = false;
};

}  // namespace Engine
