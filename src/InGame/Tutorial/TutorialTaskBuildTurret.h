#pragma once

#include "InGame/Tutorial/TutorialArrowTask.h"

namespace Ravelin::InGame {

/// Leads the player to an empty turret spot, and waits for a turret to be built.
class TutorialTaskBuildTurret final : public TutorialArrowTask {
 public:
  TutorialTaskType Type() const override { return TutorialTaskType::BuildTurret; }

 private:
  void OnBegin() override;
  void OnTurretBuilt();
};

}  // namespace Ravelin::InGame
