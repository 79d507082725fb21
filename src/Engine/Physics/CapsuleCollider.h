#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A capsule along its object's y axis.
class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Physics::Shape WorldShape() const override;

 private:
  float _radius = 0.5f;
  /// From tip to tip.
  float _height = 2;
};

}  // namespace Engine
