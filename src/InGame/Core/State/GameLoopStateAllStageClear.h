#pragma once

#include "InGame/Core/State/BaseClearState.h"

namespace Ravelin::InGame {

/// The reward for a whole field, after which the scene is loaded again with the next one.
class GameLoopStateAllStageClear final : public BaseClearState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::AllStageClear; }
  void OnEnter() override;

 private:
  void OnPopUpClosed() override;
  static void LoadNextMap();
};

}  // namespace Ravelin::InGame
