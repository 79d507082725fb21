#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "Engine/Physics/SoftLattice.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Scene/Component.h"

namespace Engine {

/// Makes a mesh go limp. The part around the object's origin follows the object, which as a rule
/// is thrown by a `RigidBody`; the rest flops after it and drags over the ground.
class SoftBody : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Starts the simulation. `vertices` are local to the object; `triangles` are threes of indices.
  void SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> triangles);
  /// The share of the way back to its first shape that the mesh goes in a step: 0 is a rag.
  void SetStiffness(float stiffness) { _stiffness = stiffness; }

  /// The moved vertices, local to the object and in the order given.
  std::span<const Vec3> Vertices() const;
  /// Fires after each step, when `Vertices` has changed.
  const Subject<>& OnDeformed() const { return _deformed; }

 private:
  void OnWake() override;
  void Step();

  /// How finely the mesh bends, whatever its number of vertices.
  int _cellsAcross = 6;
  float _stiffness = 0.01f;
  std::optional<Physics::SoftLattice> _lattice;
  Subject<> _deformed;
};

}  // namespace Engine
