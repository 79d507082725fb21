#include "Playtest/GameView.h"

#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/Attackable.h"
#include "InGame/Common/Detector/EnemyLocatorModel.h"

namespace Playtest {

using namespace Ravelin;
using namespace Ravelin::InGame;

std::optional<GameView> GameView::Find() {
  // Scripts ask every frame, so the scene is searched only when the last find is gone.
  static Ref<GameLooperVM> looper;
  if (!looper) looper = FindComponent<GameLooperVM>();
  if (!looper || !looper->GetModel()) return std::nullopt;
  return GameView(looper);
}

std::vector<Ref<EnemyVM>> GameView::Enemies() const {
  std::vector<Ref<EnemyVM>> enemies = Loop().EnemyLocator->Enemies();
  std::erase_if(enemies, [](const Ref<EnemyVM>& enemy) {
    return !enemy || enemy->GetAttackable()->IsDied().Value();
  });
  return enemies;
}

}  // namespace Playtest
