#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Physics/Role.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"

namespace Engine {

namespace Physics {
class Simulation;
}

/// Gives its object a volume, solid or trigger, that follows the object's transform. It takes part
/// in physics while it is enabled, and costs nothing while it stands still.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;

  bool IsTrigger() const { return _isTrigger; }

  /// The volume in the world, as of now.
  virtual Physics::Shape WorldShape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override { Invalidate(); }
  void OnLayerChanged() override;

  virtual Physics::Role GetRole() const;
  /// Has the volume worked out again before it is next needed.
  void Invalidate();
  Vec3 WorldCenter() const;
  /// The object's scale in the world, without signs.
  Vec3 WorldScale() const;

 private:
  friend class Physics::Simulation;

  bool _isTrigger = false;
  Vec3 _center{0};
  /// Its number in the world's index, while it is enabled.
  std::optional<uint32_t> _id;
  bool _isStale = false;
  /// Whether the index holds it among the obstacles, which are worked out first.
  bool _isPlacedAsObstacle = false;
  /// Its object's, kept here as every refresh needs it.
  Layer _layer;
};

}  // namespace Engine
