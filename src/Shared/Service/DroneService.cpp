#include "Shared/Service/DroneService.h"

#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

bool DroneService::IsDroneOwned() const {
  return _drone->IsOwned || QMTimeUtil::GetNow() < _drone->EndTime;
}

// Taking the drone tells the listeners before it is saved; giving it up saves first.

void DroneService::ActivateDrone() {
  _drone->IsOwned = true;
  _onDroneOwnStatusChanged.Emit();
  _drone.Save();
}

void DroneService::DeactivateDrone() {
  _drone.Store(&PlayerDroneDTO::IsOwned, false);
  _onDroneOwnStatusChanged.Emit();
}

void DroneService::ActivateDroneWithEndTime(std::int64_t seconds) {
  _drone->EndTime = QMTimeUtil::GetNow() + seconds;
  _onDroneOwnStatusChanged.Emit();
  _drone.Save();
}

const DroneDTO* DroneService::GetDroneData(int id, int statusId) const {
  return DBModel::I().Game.Drone.Find(
      [&](const auto& row) { return row.DroneId == id && row.StatusId == statusId; });
}

}  // namespace Ravelin
