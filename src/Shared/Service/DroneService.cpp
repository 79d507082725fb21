#include "Shared/Service/DroneService.h"

#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

bool DroneService::IsDroneOwned() const {
  return _drone->IsOwned || QMTimeUtil::GetNow() < _drone->EndTime;
}

void DroneService::ActivateDrone() {
  _drone.Store(&PlayerDroneDTO::IsOwned, true);
  _onDroneOwnStatusChanged.Emit();
}

void DroneService::DeactivateDrone() {
  _drone.Store(&PlayerDroneDTO::IsOwned, false);
  _onDroneOwnStatusChanged.Emit();
}

void DroneService::ActivateDroneWithEndTime(std::int64_t seconds) {
  _drone.Store(&PlayerDroneDTO::EndTime, QMTimeUtil::GetNow() + seconds);
  _onDroneOwnStatusChanged.Emit();
}

const DroneDTO* DroneService::GetDroneData(int id, int statusId) const {
  return DBModel::I().Game.Drone.Find(
      [&](const auto& row) { return row.DroneId == id && row.StatusId == statusId; });
}

}  // namespace Ravelin
