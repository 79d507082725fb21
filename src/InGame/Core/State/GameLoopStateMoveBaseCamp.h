#pragma once

#include "InGame/Core/State/BaseGameLoopState.h"

namespace Ravelin::InGame {

/// The camp drives up to the stage just won, and the ground behind it becomes a shelter.
class GameLoopStateMoveBaseCamp final : public BaseGameLoopState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::MoveBaseCamp; }
  void OnEnter() override;

 private:
  Task Move();
  /// The last stage before the current one that passes the test and has a scene object.
  Ref<StageVM> FindStageBehind(bool (*passes)(const StageData&)) const;
};

}  // namespace Ravelin::InGame
