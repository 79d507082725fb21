/*
 * Finds the game loop in the scene and reads the fight through it, while one process-wide tally
 * adds up coin changes. Find caches the looper and subscribes the tally once for each looper it
 * caches, so the totals carry on from one game loop to the next.
 */
#include "Playtest/GameView.h"

#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/Attackable.h"
#include "InGame/Common/Detector/EnemyLocatorModel.h"
#include "Shared/Service/WalletService.h"

namespace Playtest {

using namespace Ravelin;
using namespace Ravelin::InGame;

namespace {

CoinFlow coinFlow;

void CountCoinsWhile(Ref<GameLooperVM> looper) {
  const auto& coins = WalletService::I().Coin();
  coins.Subscribe(looper, [last = std::make_shared<int>(coins.Value())](int now) {
    // Swaps in the new amount and measures from the old one: 50 to 30 gives -20, which adds 20 to
    // `spent`.
    const int change = now - std::exchange(*last, now);
    (change > 0 ? coinFlow.earned : coinFlow.spent) += std::abs(change);
  });
}

}  // namespace

std::optional<GameView> GameView::Find() {
  // Scripts ask every frame, so the scene is searched only when the last find is gone.
  static Ref<GameLooperVM> looper;
  if (!looper) {
    const Ref<GameLooperVM> found = FindComponent<GameLooperVM>();
    if (!found || !found->GetModel()) return std::nullopt;
    looper = found;
    CountCoinsWhile(looper);
  }
  return GameView(looper);
}

const CoinFlow& GameView::Coins() { return coinFlow; }

std::vector<Ref<EnemyVM>> GameView::Enemies() const {
  std::vector<Ref<EnemyVM>> enemies = Loop().EnemyLocator->Enemies();
  std::erase_if(enemies, [](const Ref<EnemyVM>& enemy) {
    return !enemy || enemy->GetAttackable()->IsDied().Value();
  });
  return enemies;
}

}  // namespace Playtest
