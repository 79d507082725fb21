/*
 * Answers where the camp stops: at this object's own pose, or at the projection onto a road's
 * spline, as one flag decides. SetRoad gives the projector its spline, and the result is read anew
 * at each call.
 */
#include "InGame/Common/BaseCamp/BaseCampStopPoint.h"

#include "Engine/Spline/Spline.h"
#include "Engine/Spline/SplineProjector.h"
#include "InGame/Common/Road/Road.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(BaseCampStopPoint);

void BaseCampStopPoint::Describe(Fields& fields) {
  fields("_useTransformAsStopPosition", _useTransformAsStopPosition);
  fields.Required("_splineProjector", _splineProjector);
}

void BaseCampStopPoint::SetRoad(const Road& road) const {
  _splineProjector->SetSpline(road.SplineComputer());
}

Vec3 BaseCampStopPoint::GetStopPosition() const {
  return _useTransformAsStopPosition ? GetTransform().Position()
                                     : _splineProjector->Result().position;
}

Quat BaseCampStopPoint::GetStopRotation() const {
  return _useTransformAsStopPosition ? GetTransform().Rotation()
                                     : _splineProjector->Result().Rotation();
}

// Comes from the projection even when the flag takes the stop pose from the transform, so both
// kinds of point need their road.
float BaseCampStopPoint::GetRoadPercentage() const { return _splineProjector->Result().percent; }

}  // namespace Ravelin::InGame
