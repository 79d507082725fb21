#pragma once

#include "InGame/Core/State/BaseGameLoopState.h"

namespace Ravelin::InGame {

class SurvivorRunCinemaPlayer;

/// The opening of a field: a survivor runs for the camp, and the player must kill his pursuers.
class GameLoopStateIntro final : public BaseGameLoopState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::Intro; }
  void Describe(Fields& fields) override;
  void OnEnter() override;

 private:
  Task PlayIntro();
  void ProtectBaseCamp();
  void WaitForEnemyElimination();
  void OnAllEnemiesEliminated();
  static void PlayMoveTutorial();

  /// At this share of the camp's health the intro's enemies stop hurting it.
  float _autoEnableForceFieldHealthScale = 0.3f;
  Ref<SurvivorRunCinemaPlayer> _introCinema;
  Ref<TargetArrow> _goEliminateArrow;
  Subscription _baseCampDamageListner;
  bool _hasPursuers = false;
  bool _areEnemiesEliminated = false;
};

}  // namespace Ravelin::InGame
