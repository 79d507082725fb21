#pragma once

#include "InGame/Tutorial/TutorialArrowTask.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

/// Leads the player into the circle that begins the current stage's fight.
class TutorialTaskGoFight final : public TutorialArrowTask {
 public:
  TutorialTaskType Type() const override { return TutorialTaskType::GoFight; }

 private:
  void OnBegin() override {
    TutorialTaskBase::OnBegin();
    LeadTo(WayPointType::BattleCircle, StageProgressService::I().GlobalStageId());
  }
};

}  // namespace Ravelin::InGame
