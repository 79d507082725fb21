#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A ball, which stays round: the largest of its object's scales counts.
class SphereCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Physics::Shape WorldShape() const override;

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
