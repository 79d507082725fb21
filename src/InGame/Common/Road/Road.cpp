/*
 * Joins two splines by moving the last point of one and the first point of the other to the
 * midpoint between them.
 */
#include "InGame/Common/Road/Road.h"

#include "Engine/Spline/Spline.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(Road);

void Road::Describe(Fields& fields) { fields.Required("_splineComputer", _splineComputer); }

void Road::ConnectTo(const Road& toRoad) const {
  constexpr float kHandleLength = 0.001f;
  Spline& next = *toRoad._splineComputer;
  const int lastIndex = _splineComputer->PointCount() - 1;
  // If either spline is empty, both stay as they were.
  if (lastIndex < 0 || next.PointCount() == 0) return;

  SplinePoint end = _splineComputer->Point(lastIndex);
  SplinePoint start = next.Point(0);
  // Taken before either point is overwritten. Points at x = 4 and x = 6 meet at 5.
  const Vec3 middle = (end.position + start.position) / 2.f;
  // The tiny handles keep the direction back to each old point: in that example 4.999 for this
  // road and 5.001 for the next.
  end = {middle, middle + Normalized(end.position - middle) * kHandleLength, middle, end.width};
  start = {middle, middle, middle + Normalized(start.position - middle) * kHandleLength,
           start.width};
  _splineComputer->SetPoint(lastIndex, end);
  next.SetPoint(0, start);
}

}  // namespace Ravelin::InGame
