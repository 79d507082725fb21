/*
 * Turns away lessons that are saved as completed, and stores the others before it calls their
 * Init.
 */
#include "InGame/Tutorial/TutorialManager.h"

#include "Shared/Service/TutorialService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(TutorialManager);

bool TutorialManager::Accept(const std::shared_ptr<TutorialTaskBase>& task) {
  if (TutorialService::I().IsCompleted(task->Type())) return false;
  _tasks.push_back(task);
  task->Init();
  return true;
}

}  // namespace Ravelin::InGame
