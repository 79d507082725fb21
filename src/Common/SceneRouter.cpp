/*
 * Changes scenes through one coroutine, which loads the next scene while the given tasks run and
 * lets it activate when both are ready.
 */
#include "Common/SceneRouter.h"

#include <utility>

#include "Engine/Scene/Scenes.h"
#include "Shared/Prelude.h"
#include "Shared/Utility/Global/GlobalSceneName.h"

namespace Ravelin::SceneRouter {

// The parameters are taken by value so that the coroutine owns them while it is suspended.
Task LoadSceneAsync(std::string sceneName, std::vector<Task> tasks) {
  // Held, the new scene cannot replace the old one before the tasks, such as a fade, are done.
  Scenes::I().Load(std::move(sceneName), Scenes::Activation::Held);
  if (!tasks.empty()) co_await WhenAll(std::move(tasks));
  Resources::UnloadUnused();
  Scenes::I().AllowActivation();
  co_await NextValue(Scenes::I().OnLoaded());
}

Task Go(std::string sceneName, std::vector<Task> tasks) {
  return LoadSceneAsync(std::move(sceneName), std::move(tasks));
}

Task GoBoot(std::vector<Task> tasks) {
  return LoadSceneAsync(GlobalSceneName::Loading, std::move(tasks));
}

Task Reload(std::vector<Task> tasks) {
  return LoadSceneAsync(Scenes::I().ActiveName(), std::move(tasks));
}

}  // namespace Ravelin::SceneRouter
