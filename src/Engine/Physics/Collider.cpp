/*
 * Ties a collider's life to the simulation: enabling adds it, disabling removes it, and changes of
 * transform or layer go through Invalidate.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Physics/Simulation.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

void Collider::Describe(Fields& fields) {
  fields("_isTrigger", _isTrigger);
  fields("_center", _center);
}

void Collider::OnEnable() {
  _layer = GetObject().GetLayer();
  WatchTransform();
  Physics::Simulation::I().Add(*this);
}

void Collider::OnDisable() {
  // The collider may be disabled after the simulation has gone.
  if (Physics::Simulation::Exists()) Physics::Simulation::I().Remove(*this);
}

void Collider::OnLayerChanged() {
  _layer = GetObject().GetLayer();
  Invalidate();
}

Physics::Role Collider::GetRole() const {
  return _isTrigger ? Physics::Role::Trigger : Physics::Role::Obstacle;
}

void Collider::Invalidate() {
  // Without an id there is nothing to refresh, and a collider that is already stale need not be
  // reported twice, however often its transform changes.
  if (_id && !_isStale) Physics::Simulation::I().Invalidate(*this);
}

Vec3 Collider::WorldCenter() const { return GetTransform().TransformPoint(_center); }

Vec3 Collider::WorldScale() const { return glm::abs(GetTransform().WorldScale()); }

}  // namespace Engine
