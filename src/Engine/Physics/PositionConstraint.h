#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Keeps its object at the position of another, without taking that one's rotation or scale.
class PositionConstraint : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Goes there at once, and from then on after every frame's animation.
  void SetSource(Ref<Transform> source);

 private:
  void OnWake() override;
  void Apply();

  Ref<Transform> _source;
  /// Along the world's axes.
  Vec3 _offset;
};

}  // namespace Engine
