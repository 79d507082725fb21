/*
 * Shows a warning popup and completes within the same call.
 */
#include "InGame/Tutorial/TutorialTaskAvoidEnemy.h"

#include "InGame/UI/Popup/AvoidEnemyPopUp.h"
#include "InGame/UI/Popup/PopupManager.h"

namespace Ravelin::InGame {

void TutorialTaskAvoidEnemy::OnBegin() {
  TutorialTaskBase::OnBegin();
  if (const auto popup = PopupManager::Instance()->Create<AvoidEnemyPopUp>("", LoadType::BuildIn)) {
    popup->Init();
    popup->Show();
  }
  // Does not wait for the popup to close, and saves the lesson even if none was created.
  Complete();
}

}  // namespace Ravelin::InGame
