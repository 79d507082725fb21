#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "InGame/Common/StateMachine.h"

namespace Ravelin::InGame {

class EnemyModel;
class GameLooperModel;
class GameLooperVM;
class HomePanelVM;
class StageVM;
class TargetArrow;
class WayPoint;
struct StageData;

enum class GameLoopStateType {
  None,
  Intermission,
  Fight,
  FightBreak,
  Capture,
  MoveBaseCamp,
  StageClear,
  AllStageClear,
  GameOver,
  BossAppear,
  Intro,
};

/// One phase of play. States are never stepped: each reacts to the events and waits that its entry
/// sets up. What a state owns itself outlives its exit; what must end there has a scope.
class BaseGameLoopState : public BaseState<GameLoopStateType> {
 public:
  virtual void Init(Ref<GameLooperVM> looper, std::shared_ptr<GameLooperModel> prop);

 protected:
  /// How far from the player a guide arrow begins.
  static constexpr float kArrowRootOffset = 0.5f;

  /// The stage that the loop is on: once one is won, already the next to fight.
  StageData& CurrentStageData() const;
  int CurrentWave() const;
  /// The stage whose id is one below the current stage's; null when there is none.
  StageData* PreviousStageData() const;

  static HomePanelVM& HomePanel();
  static void PlaySE(const std::string& name);

  /// Replaces all guide arrows by one from the player to the waypoint, if there is one.
  Ref<TargetArrow> PointAt(Ref<WayPoint> wayPoint) const;
  static void ClearArrow(Ref<TargetArrow> arrow);

  /// Ends a weapon's trial, and lets the stands behind the player offer those of the current wave.
  void RenewTrialWeapons() const;

  /// Calls back when the last living one of these enemies falls, with that enemy; or at once and
  /// with null when none of them lives.
  void WhenAllDefeated(const std::vector<std::shared_ptr<EnemyModel>>& enemies,
                       std::function<void(EnemyModel* last)> onDefeated);

  Ref<GameLooperVM> _looper;
  std::shared_ptr<GameLooperModel> _prop;
};

using GameLoopStateMachine = StateMachine<BaseGameLoopState>;

}  // namespace Ravelin::InGame
