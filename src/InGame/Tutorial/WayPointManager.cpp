/*
 * Answers waypoint lookups from a cached list, so a waypoint added later is not found until
 * UpdateWayPointsList runs again.
 */
#include "InGame/Tutorial/WayPointManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WayPointManager);

void WayPointManager::UpdateWayPointsList() {
  _wayPoints = FindComponents<WayPoint>();
  for (const Ref<WayPoint>& point : _wayPoints) {
    point->Init();
  }
}

Ref<WayPoint> WayPointManager::GetWayPoint(WayPointType type, int id) const {
  for (const Ref<WayPoint>& point : _wayPoints) {
    // The list can outlive its waypoints, so the reference is tested first.
    if (point && point->IsActiveAndEnabled() && point->Type() == type && point->Id() == id)
      return point;
  }
  return nullptr;
}

}  // namespace Ravelin::InGame
