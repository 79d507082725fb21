#pragma once

#include "InGame/Tutorial/TutorialTaskBase.h"

namespace Ravelin::InGame {

/// Shows how to use the joystick, until the player first does.
class TutorialTaskHowToMove final : public TutorialTaskBase {
 public:
  TutorialTaskType Type() const override { return TutorialTaskType::HowToMove; }

 private:
  void OnBegin() override;
  void OnEnd() override;

  float _inputThreshold = 0.3f;
};

}  // namespace Ravelin::InGame
