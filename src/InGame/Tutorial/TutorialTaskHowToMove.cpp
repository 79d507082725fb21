/*
 * Shows the input frame until the player moves the stick far enough, then completes and hides it.
 */
#include "InGame/Tutorial/TutorialTaskHowToMove.h"

#include "InGame/Controller/PlayerControllerVM.h"
#include "InGame/UI/Panel/TutorialPanelVM.h"

namespace Ravelin::InGame {

void TutorialTaskHowToMove::OnBegin() {
  TutorialTaskBase::OnBegin();
  TutorialPanel().ShowInputFrame();
  // With the threshold at 0.3, a slight touch of 0.2 is ignored and a push of 0.5 completes the
  // lesson.
  PlayerControllerVM::Controller()
      ->MoveInputAxis()
      .Where([this](Vec3 axis) { return Length(axis) > _inputThreshold; })
      .First()
      .Subscribe(_tokenRegistration, [this] { Complete(); });
}

void TutorialTaskHowToMove::OnEnd() {
  TutorialTaskBase::OnEnd();
  TutorialPanel().HideInputFrame();
}

}  // namespace Ravelin::InGame
