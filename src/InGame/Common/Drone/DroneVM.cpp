/*
 * Sets up the drone's detector, weapon and state machine, and turns target changes into state
 * changes. Targets come from the summoner's detector, not the drone's own: its closest enemy goes
 * into the model's target, and the model's change then selects Attack or Follow. The current state
 * is stepped every frame.
 */
#include "InGame/Common/Drone/DroneVM.h"

#include "Engine/Physics/CharacterController.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Detector/EnemyDetectorVM.h"
#include "InGame/Weapon/WeaponVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(DroneSkin);
REGISTER_COMPONENT(DroneVM);

void DroneVM::Describe(Fields& fields) {
  fields.Required("_enemyDetector", _enemyDetector);
  fields.Required("_weapon", _weapon);
  fields("_skin", _skin);
  fields.Required("_statesRoot", _statesRoot);
  fields.Required("_controller", _controller);
}

void DroneVM::Init(std::shared_ptr<DroneModel> model) {
  // Team and body type are set before the detector starts, so it does not begin with the defaults.
  model->EnemyDetector->SetTeam(TeamType::Player);
  model->EnemyDetector->SetBodyType(AttackableBodyType::Prop);
  _enemyDetector->Init(model->EnemyDetector);
  VM::Init(std::move(model));

  // The parameter has been moved from by now, so the model is reached through _prop.
  _prop->Weapon->SetTeam(TeamType::Player);
  _prop->Weapon->SetOwner(GetObject());
  _weapon->Init(_prop->Weapon);
  // This comes last, so a drone that arrives in mid-fight waits for the survivor's next target.
  const DroneStateType first = _prop->Summoner() ? DroneStateType::Follow : DroneStateType::Idle;
  _prop->StateMachine.Init(this, _prop, first,
                           _statesRoot->GetComponentsInChildren<BaseDroneState>());
}

void DroneVM::Bind() {
  _prop->Target().Subscribe(this, [this](const Ref<Attackable>& target) {
    // Losing the target sends the drone back to its summoner.
    _prop->StateMachine.ChangeState(target ? DroneStateType::Attack : DroneStateType::Follow);
  });
}

void DroneVM::SetEvent() {
  EveryFrame([this] { _prop->StateMachine.OnUpdate(); });
  // Without a summoner there is no source of targets, but the state machine is still stepped.
  if (!_prop->Summoner()) return;
  _prop->Summoner()->EnemyDetector()->ClosestEnemy().Subscribe(
      this, [this](const auto& enemy) { _prop->SetTarget(enemy); });
}

}  // namespace Ravelin::InGame
