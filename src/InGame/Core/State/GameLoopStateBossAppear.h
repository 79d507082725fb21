/*
 * Declares the state that previews the coming boss, and lets others ask beforehand whether a boss
 * stage lies ahead.
 */
#pragma once

#include "InGame/Core/State/BaseGameLoopState.h"

namespace Ravelin::InGame {

/// A look ahead at the field's boss.
class GameLoopStateBossAppear final : public BaseGameLoopState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::BossAppear; }
  void OnEnter() override;

  // True even if that stage has no cinematic; OnEnter checks for one itself.
  bool HasNextBossStage() const { return FindNextBossStage() != nullptr; }

 private:
  const StageData* FindNextBossStage() const;
  Task PlayBossAppearingCinema(Ref<StageVM> bossStage);
  void ContinueToNextState() const;
};

}  // namespace Ravelin::InGame
