#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A capsule along its object's y axis.
class CapsuleCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Physics::Shape WorldShape() const override;

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  /// From tip to tip.
  float Height() const { return _height; }
  void SetHeight(float height);

 private:
  float _radius = 0.5f;
  float _height = 2;
};

}  // namespace Engine
