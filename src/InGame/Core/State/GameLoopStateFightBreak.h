/*
 * Declares the timed pause that advances the wave and then hands back to Fight, with a length that
 * can be set through Describe.
 */
#pragma once

#include "InGame/Core/State/BaseGameLoopState.h"

namespace Ravelin::InGame {

/// The breather between two waves.
class GameLoopStateFightBreak final : public BaseGameLoopState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::FightBreak; }
  void Describe(Fields& fields) override;
  void OnEnter() override;

 private:
  void OnBreakTimeFinished() const;

  float _breakTimeBetweenWave = 2;
};

}  // namespace Ravelin::InGame
