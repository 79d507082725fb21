#pragma once

#include <memory>
#include <vector>

#include "InGame/Tutorial/TutorialTaskBase.h"
#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin::InGame {

/// Hands out the tutorial tasks that are still to be done, and keeps them alive with the scene.
class TutorialManager final : public QMSceneSingleton<TutorialManager> {
 public:
  /// Null when the player has completed it before. The caller begins it.
  template <std::derived_from<TutorialTaskBase> T>
  std::shared_ptr<T> GiveTask() {
    auto task = std::make_shared<T>();
    return Accept(task) ? task : nullptr;
  }

 private:
  bool Accept(const std::shared_ptr<TutorialTaskBase>& task);

  std::vector<std::shared_ptr<TutorialTaskBase>> _tasks;
};

}  // namespace Ravelin::InGame
