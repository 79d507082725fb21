/*
 * Moves a walker directly, without the contact solver. The level part of a motion slides along
 * obstacles, while its height is checked against the flat ground alone. SimpleMove builds up a
 * fall speed and passes it to Move, whose ground check decides whether the next call goes on
 * falling.
 */
#include "Engine/Physics/CharacterController.h"

#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Physics/Constants.h"
#include "Engine/Physics/Simulation.h"
#include "Engine/Physics/Slide.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {
namespace {

/// How fast a walker is eased out of a solid that has appeared around it.
constexpr float kRecoverySpeed = 6;

}  // namespace

REGISTER_COMPONENT(CharacterController);

void CharacterController::Move(Vec3 motion) {
  if (!IsActiveAndEnabled()) return;
  const Physics::Shape shape = WorldShape();
  // Negative while the capsule hangs in the air. With its bottom at 0.2 this is -0.2, so a motion
  // of -0.3 counts as grounded and is cut to -0.2 below.
  const float toGround = Physics::kGroundHeight - shape.Bounds().min.y;
  _isGrounded = motion.y <= toGround + kLeastLength;

  Vec3 moved = SlideAlongObstacles(shape, Flat(motion));
  moved.y = std::max(motion.y, toGround);
  _velocity = moved * Ratio(1, Time::Delta());
  if (moved != Vec3(0)) GetTransform().SetPosition(GetTransform().Position() + moved);
}

void CharacterController::SimpleMove(Vec3 velocity) {
  // Even on the ground one frame of gravity remains, which presses the walker down so that Move
  // finds the ground again.
  _fallSpeed = (_isGrounded ? 0 : _fallSpeed) - Physics::kGravity.y * Time::Delta();
  Move(Vec3(velocity.x, -_fallSpeed, velocity.z) * Time::Delta());
}

Vec3 CharacterController::SlideAlongObstacles(const Physics::Shape& shape, Vec3 motion) const {
  const float recovery = kRecoverySpeed * Time::Delta();
  // Sliding may turn the walker in any direction.
  const Physics::Aabb reach = shape.Bounds().Grown(Length(motion) + recovery);

  std::vector<Physics::Shape> obstacles;
  for (const Physics::Volume* volume :
       Physics::Simulation::I().ObstaclesIn(reach, GetObject().GetLayer())) {
    // Colliders on the walker or its children would otherwise block it from within.
    const bool isOwn = volume->collider->GetObject().IsWithin(GetObject());
    if (!isOwn) obstacles.push_back(volume->shape);
  }
  return Physics::Slide(shape, motion, obstacles, recovery);
}

}  // namespace Engine
