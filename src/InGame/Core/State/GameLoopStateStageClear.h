/*
 * Declares the state between a won stage and the next fight, which passes control on when its
 * pop-up closes.
 */
#pragma once

#include "InGame/Core/State/BaseClearState.h"

namespace Ravelin::InGame {

/// The reward for a stage.
class GameLoopStateStageClear final : public BaseClearState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::StageClear; }
  void OnEnter() override;

 private:
  void OnPopUpClosed() override;
  bool ShouldPlayBossIntro() const;
};

}  // namespace Ravelin::InGame
