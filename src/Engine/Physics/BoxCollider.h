#pragma once

#include "Engine/Physics/Collider.h"

namespace Engine {

/// A box along its object's axes.
class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override;
  Physics::Shape WorldShape() const override;

  Vec3 Size() const { return _size; }

 private:
  Vec3 _size{1};
};

}  // namespace Engine
