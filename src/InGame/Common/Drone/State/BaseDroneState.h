#pragma once

#include "InGame/Common/StateMachine.h"

namespace Ravelin::InGame {

class DroneModel;
class DroneVM;

enum class DroneStateType { None, Idle, Follow, Attack, GoToTarget };

/// One behaviour of the drone, stepped in every frame while it is the current one.
class BaseDroneState : public BaseState<DroneStateType> {
 public:
  void Init(Ref<DroneVM> drone, std::shared_ptr<DroneModel> prop) {
    _drone = drone;
    _prop = std::move(prop);
  }

 protected:
  Ref<DroneVM> _drone;
  std::shared_ptr<DroneModel> _prop;
};

using DroneStateMachine = StateMachine<BaseDroneState>;

}  // namespace Ravelin::InGame
