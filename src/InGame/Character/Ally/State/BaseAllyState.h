#pragma once

#include <memory>

#include "InGame/Common/StateMachine.h"

namespace Ravelin::InGame {

class AllyModel;
class AllyVM;

/// `Chase` and `RoamInBase` have no state, so asking for them is an error.
enum class AllyStateType { None, Idle, GoToRoad, WalkOnRoad, Chase, WalkToPoint, RoamInBase };

/// One behaviour of an ally, stepped in every frame while it is the current one.
class BaseAllyState : public BaseState<AllyStateType> {
 public:
  void Init(Ref<AllyVM> ally, std::shared_ptr<AllyModel> prop) {
    _ally = ally;
    _prop = std::move(prop);
  }

 protected:
  Ref<AllyVM> _ally;
  std::shared_ptr<AllyModel> _prop;
};

using AllyStateMachine = StateMachine<BaseAllyState>;

}  // namespace Ravelin::InGame
