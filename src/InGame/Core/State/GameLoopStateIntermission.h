#pragma once

#include "InGame/Core/State/BaseGameLoopState.h"

namespace Ravelin::InGame {

class TutorialTaskBuildTurret;

/// The calm before a stage: it is prepared, the first stages' tutorials run, and the circle that
/// begins the fight is offered.
class GameLoopStateIntermission final : public BaseGameLoopState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::Intermission; }
  void OnEnter() override;
  void OnExit() override;

 private:
  void ShowReviewPopUp();
  void SetBaseCampLevelFromStage() const;
  void SetDroneStatusIdFromStage() const;
  void InitFieldEnemies() const;

  // The tutorial chain. Each link leads to the next, and it always ends in `OnReadyToFight`.
  Task PlayTutorials();
  Task PlaySecondStageTutorial();
  Task PlayUpgradeTutorial();
  void PlayGoToCoinTutorial();
  void PlayBuildTurretTutorial();
  /// A player who has spent the turret's price elsewhere can earn more only by fighting.
  void OfferFightWhenBroke();
  void PlayGoFightTutorial();

  void OnReadyToFight();
  void PointAtFightCircle();
  void BeginFight();

  Subscription _beginFightEvent;
  Subscription _emptyWalletCheck;
  std::shared_ptr<TutorialTaskBuildTurret> _buildTurretTask;
  Ref<TargetArrow> _goFightArrow;
  bool _isAlreadyReadyToFight = false;
  /// These two describe the scene, not the entry.
  bool _isFirstTransition = true;
  bool _hasFightBegan = false;
};

}  // namespace Ravelin::InGame
