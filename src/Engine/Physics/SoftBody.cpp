/*
 * Ties a mesh to a lattice that is stepped at the fixed rate with the object's transform, and
 * announces each new set of vertices.
 */
#include "Engine/Physics/SoftBody.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(SoftBody);

void SoftBody::Describe(Fields& fields) {
  fields("_cellsAcross", _cellsAcross);
  fields("_stiffness", _stiffness);
}

void SoftBody::SetMesh(std::span<const Vec3> vertices, std::span<const uint32_t> triangles) {
  // Resetting first means that an empty mesh ends the simulation: `Vertices` is then empty and
  // `Step` fires nothing.
  _lattice.reset();
  if (vertices.empty()) return;
  _lattice.emplace(vertices, triangles, _cellsAcross, GetTransform().LocalToWorld());
}

std::span<const Vec3> SoftBody::Vertices() const {
  return _lattice ? _lattice->Vertices() : std::span<const Vec3>();
}

void SoftBody::OnWake() {
  EveryFixedStep([this] { Step(); });
}

void SoftBody::Step() {
  if (!_lattice) return;
  _lattice->Step(GetTransform().LocalToWorld(), Clamp01(_stiffness), Time::kFixedStep);
  _deformed.Emit();
}

}  // namespace Engine
