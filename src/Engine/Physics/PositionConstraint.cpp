/*
 * Puts its object at the source's position plus an offset, when the source is set and in every
 * late frame.
 */
#include "Engine/Physics/PositionConstraint.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(PositionConstraint);

void PositionConstraint::Describe(Fields& fields) {
  fields("_source", _source);
  fields("_offset", _offset);
}

void PositionConstraint::SetSource(Ref<Transform> source) {
  _source = source;
  Apply();
}

void PositionConstraint::OnWake() {
  EveryLateFrame([this] { Apply(); });
}

void PositionConstraint::Apply() {
  // Without a source, or while disabled, the object stays where it is.
  if (_source && IsEnabled()) GetTransform().SetPosition(_source->Position() + _offset);
}

}  // namespace Engine
