/*
 * Looks up the nearest place of a spline on demand, moving the target only at start, when the
 * spline is set or when `Rebuild` is called, not as the object moves.
 */
#include "Engine/Spline/SplineProjector.h"

#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(SplineProjector);

void SplineProjector::Describe(Fields& fields) {
  fields("_spline", _spline);
  fields("_target", _target);
}

void SplineProjector::SetSpline(Ref<Spline> spline) {
  _spline = spline;
  Rebuild();
}

SplineSample SplineProjector::Result() const {
  const Transform& own = GetTransform();
  // Projecting on a spline without points would give a default sample at the world's origin
  // instead of the object's place.
  if (_spline && _spline->PointCount() > 0) return _spline->Project(own.Position());
  return {.position = own.Position(), .forward = own.Forward(), .right = own.Right()};
}

void SplineProjector::Rebuild() {
  if (!_target) return;
  const SplineSample result = Result();
  _target->SetPositionAndRotation(result.position, result.Rotation());
}

}  // namespace Engine
