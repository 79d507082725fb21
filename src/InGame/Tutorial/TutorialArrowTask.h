#pragma once

#include "InGame/Tutorial/TutorialTaskBase.h"
#include "InGame/Tutorial/WayPoint.h"

namespace Ravelin::InGame {

class TargetArrow;

/// A task that sends the player to a waypoint along a guide arrow.
class TutorialArrowTask : public TutorialTaskBase {
 protected:
  /// Draws the arrow. Without such a waypoint it cancels the task, and answers with none.
  Ref<WayPoint> PointAt(WayPointType type, int id);
  /// The same, and arriving there completes the task.
  void LeadTo(WayPointType type, int id);
  void OnEnd() override;

 private:
  Ref<TargetArrow> _arrow;
};

}  // namespace Ravelin::InGame
