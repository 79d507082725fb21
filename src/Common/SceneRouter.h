#pragma once

#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"

/// Changes the scene once some tasks, such as a fade, have finished. The old scene's objects are
/// gone by then, so only a task that outlives the scene goes on after awaiting one of these.
namespace Ravelin::SceneRouter {

Engine::Task LoadSceneAsync(std::string sceneName, std::vector<Engine::Task> tasks = {});

Engine::Task Go(std::string sceneName, std::vector<Engine::Task> tasks = {});
Engine::Task GoBoot(std::vector<Engine::Task> tasks = {});
Engine::Task Reload(std::vector<Engine::Task> tasks = {});

}  // namespace Ravelin::SceneRouter
