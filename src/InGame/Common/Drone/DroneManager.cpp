/*
 * Creates the drone when the service reports one owned, and destroys it when that ends. Ownership
 * changes, status changes and a rental timer all lead here. Equipping builds a fresh drone and
 * model, copies the current data row into the model, then starts the timer; a status change only
 * copies the row again.
 */
#include "InGame/Common/Drone/DroneManager.h"

#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Drone/DroneVM.h"
#include "InGame/Controller/PlayerControllerVM.h"
#include "Shared/Service/DroneService.h"
#include "Shared/Utility/QMTimeUtil.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

namespace {

constexpr int kDroneId = 0;

// The row depends on the current status, so it is looked up anew each time. Callers must be ready
// for null.
const DroneDTO* CurrentRow() {
  const DroneService& service = DroneService::I();
  return service.GetDroneData(kDroneId, service.DroneStatusId().Value());
}

// Null when there is no controller or it has no pawn yet, which is why Init has to wait for the
// pawn.
Ref<PlayerCharacterVM> Survivor() {
  const PlayerControllerModel* controller = PlayerControllerVM::Model();
  if (!controller || !controller->Pawn().Value()) return nullptr;
  return controller->Pawn().Value()->gameObject().GetComponent<PlayerCharacterVM>();
}

}  // namespace

REGISTER_COMPONENT(DroneManager);

void DroneManager::Init() {
  const DroneService& service = DroneService::I();
  if (service.IsDroneOwned()) EquipDrone();
  service.OnDroneOwnStatusChanged().Subscribe(
      this, [this] { DroneService::I().IsDroneOwned() ? EquipDrone() : UnequipDrone(); });
  service.DroneStatusId().Subscribe(this, [this] { UpdateDroneStatus(); });
}

void DroneManager::EquipDrone() {
  const DroneDTO* row = CurrentRow();
  const Ref<DroneVM> prefab = row ? ResourceUtility::GetDronePrefab(row->PrefabName) : nullptr;
  // Leaving before UnequipDrone means that a missing row or prefab keeps the present drone.
  if (!prefab) return;
  UnequipDrone();

  const Ref<PlayerCharacterVM> summoner = Survivor();
  _drone = Instantiate<DroneVM>(prefab->GetObject());
  if (summoner) _drone->GetTransform().SetPosition(summoner->GetTransform().Position());
  _droneModel = std::make_shared<DroneModel>();
  // The summoner must be set before the drone's Init, which reads it to pick the first state.
  _droneModel->SetSummoner(summoner);
  _drone->Init(_droneModel);
  UpdateDroneStatus();
  WatchRental();
}

void DroneManager::UnequipDrone() {
  if (_drone) Destroy(_drone->GetObject());
  _drone = nullptr;
  _droneModel = nullptr;
}

void DroneManager::UpdateDroneStatus() const {
  const DroneDTO* row = CurrentRow();
  // The status can change while no drone is out; the next EquipDrone then reads the new row.
  if (!_droneModel || !row) return;
  _droneModel->SetMoveSpeed(row->MoveSpeed);
  _droneModel->SetLookSpeed(row->LookSpeed);
  _droneModel->SetAttackRange(row->AttackRange);
  _droneModel->Weapon->SetProjectileDamage(row->Damage);
  _droneModel->Weapon->SetFireRate(row->FireRate);
  // The same range limits when the drone opens fire, so both must change together.
  _droneModel->Weapon->SetProjectileDistance(row->AttackRange);
}

void DroneManager::WatchRental() {
  // An end time of 1000 at time 940 gives a timer of 60 seconds. With nothing left, no timer is
  // started.
  const std::int64_t secondsLeft = DroneService::I().DroneEndTime() - QMTimeUtil::GetNow();
  if (secondsLeft <= 0) return;
  _timer.Start(static_cast<double>(secondsLeft), [this] {
    // It may have been bought meanwhile, or the calendar may lag behind the timer.
    DroneService::I().IsDroneOwned() ? WatchRental() : UnequipDrone();
  });
}

}  // namespace Ravelin::InGame
