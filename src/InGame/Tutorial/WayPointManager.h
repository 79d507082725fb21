#pragma once

#include <vector>

#include "InGame/Tutorial/WayPoint.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin::InGame {

/// Finds the scene's waypoints by type and number.
class WayPointManager final : public QMSceneSingleton<WayPointManager> {
 public:
  void Init() { UpdateWayPointsList(); }
  /// Lists and initialises those that are active now.
  void UpdateWayPointsList();
  /// None when it is not listed, or is inactive.
  Ref<WayPoint> GetWayPoint(WayPointType type, int id) const;

 private:
  std::vector<Ref<WayPoint>> _wayPoints;
};

}  // namespace Ravelin::InGame
