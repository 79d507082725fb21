#pragma once

#include <memory>

#include "Shared/Prelude.h"
#include "Shared/Timer/CountTimer.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin::InGame {

class DroneModel;
class DroneVM;

/// Keeps a drone beside the survivor for as long as the player owns or rents one.
class DroneManager final : public QMSceneSingleton<DroneManager> {
 public:
  /// After the player controller has its pawn.
  void Init();

 private:
  void EquipDrone();
  void UnequipDrone();
  void UpdateDroneStatus() const;
  void WatchRental();

  Ref<DroneVM> _drone;
  std::shared_ptr<DroneModel> _droneModel;
  ::Shared::Timer::CountTimer _timer;
};

}  // namespace Ravelin::InGame
