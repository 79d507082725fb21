/*
 * Reports a click when the pointer is released near enough to where it was pressed, and soon
 * enough after.
 */
#include "InGame/Common/Area/ClickDetector.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(ClickDetector);

void ClickDetector::Describe(Fields& fields) {
  fields("_mouseClickTimeThreshold", _mouseClickTimeThreshold);
  fields("_mouseClickPositionThreshold", _mouseClickPositionThreshold);
}

void ClickDetector::OnPointerUp(const PointerEvent& event) {
  if (IsClick(event.position)) OnClicked.Emit();
}

bool ClickDetector::IsClick(Vec2 upPosition) const {
  // Both limits are inclusive: by default a release 15 pixels away can still count.
  return Distance(upPosition, _downPosition) <= _mouseClickPositionThreshold &&
         Time::Now() - _downTime <= _mouseClickTimeThreshold;
}

}  // namespace Ravelin::InGame
