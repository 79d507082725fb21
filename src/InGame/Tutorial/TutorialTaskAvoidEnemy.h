#pragma once

#include "InGame/Tutorial/TutorialTaskBase.h"

namespace Ravelin::InGame {

/// Warns the player, the first time that an enemy touches the survivor.
class TutorialTaskAvoidEnemy final : public TutorialTaskBase {
 public:
  TutorialTaskType Type() const override { return TutorialTaskType::AvoidEnemy; }

 private:
  void OnBegin() override;
};

}  // namespace Ravelin::InGame
