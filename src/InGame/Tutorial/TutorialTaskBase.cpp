/*
 * Ends a task in one of two ways, which share OnEnd and differ in whether the lesson is saved.
 */
#include "InGame/Tutorial/TutorialTaskBase.h"

#include "InGame/UI/Panel/PanelManager.h"
#include "InGame/UI/Panel/TutorialPanelVM.h"
#include "Shared/Service/TutorialService.h"

namespace Ravelin::InGame {

void TutorialTaskBase::Cancel() {
  OnEnd();
  _onCancel.Emit();
}

void TutorialTaskBase::Complete() {
  // Saved first, so that listeners to the end find the lesson completed.
  TutorialService::I().Complete(Type());
  OnEnd();
  _onComplete.Emit();
}

void TutorialTaskBase::OnBegin() { _tokenRegistration.Clear(); }

void TutorialTaskBase::OnEnd() {
  _isEnded = true;
  _onEnd.Emit();
  _tokenRegistration.Clear();
}

TutorialPanelVM& TutorialTaskBase::TutorialPanel() {
  return *PanelManager::Instance()->TutorialPanel();
}

}  // namespace Ravelin::InGame
