#pragma once

#include <cstdint>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// Whether the player has the drone, for good or on loan, and how strong it is on this stage.
class DroneService : public Singleton<DroneService> {
 public:
  bool IsDroneOwned() const;
  /// When the latest loan ends or ended; 0 without a drone.
  std::int64_t DroneEndTime() const { return IsDroneOwned() ? _drone->EndTime : 0; }
  /// Not raised when a loan merely runs out.
  const Subject<>& OnDroneOwnStatusChanged() const { return _onDroneOwnStatusChanged; }

  void ActivateDrone();
  void DeactivateDrone();
  /// Lends the drone from now on, replacing any earlier loan.
  void ActivateDroneWithEndTime(std::int64_t seconds);

  const ReadOnlyProperty<int>& DroneStatusId() const { return _droneStatusId; }
  void SetDroneStatusId(int id) { _droneStatusId.Set(id); }
  /// Null when there is no such row.
  const DroneDTO* GetDroneData(int id, int statusId = 0) const;

 private:
  SavedRow<PlayerDroneDTO> _drone{DBModel::I().Player.PlayerDrone};
  Subject<> _onDroneOwnStatusChanged;
  Property<int> _droneStatusId;
};

}  // namespace Ravelin
