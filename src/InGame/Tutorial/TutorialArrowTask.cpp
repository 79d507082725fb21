/*
 * Draws an arrow from the player's character to a waypoint and removes it when the task ends,
 * whether completed or cancelled.
 */
#include "InGame/Tutorial/TutorialArrowTask.h"

#include "InGame/Controller/PlayerControllerVM.h"
#include "InGame/Tutorial/TargetArrowManager.h"
#include "InGame/Tutorial/WayPointManager.h"

namespace Ravelin::InGame {

namespace {

/// The arrow starts just outside the survivor's feet.
constexpr float kRootOffset = 0.5f;

}  // namespace

Ref<WayPoint> TutorialArrowTask::PointAt(WayPointType type, int id) {
  const Ref<WayPoint> wayPoint = WayPointManager::Instance()->GetWayPoint(type, id);
  if (!wayPoint) {
    // The task has ended by the time the caller sees the null, so the caller must stop there.
    Cancel();
    return nullptr;
  }
  Transform& character = PlayerControllerVM::Model()->Pawn().Value()->transform();
  _arrow = TargetArrowManager::Instance()->CreateArrow(character, wayPoint->GetTransform(),
                                                       /*shouldClearOthers=*/true, kRootOffset,
                                                       wayPoint->ArrowOffset());
  return wayPoint;
}

void TutorialArrowTask::LeadTo(WayPointType type, int id) {
  if (const Ref<WayPoint> wayPoint = PointAt(type, id)) {
    // The wait belongs to the task's scope, so a cancelled task no longer completes on arrival.
    wayPoint->OnArrived().First().Subscribe(_tokenRegistration, [this] { Complete(); });
  }
}

void TutorialArrowTask::OnEnd() {
  TutorialTaskBase::OnEnd();
  // Still empty if no waypoint was found, in which case nothing is destroyed.
  TargetArrowManager::Instance()->ClearArrow(_arrow);
}

}  // namespace Ravelin::InGame
