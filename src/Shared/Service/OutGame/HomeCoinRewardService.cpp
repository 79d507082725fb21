/*
 * Picks the coin offer of a stage by the number of videos watched, with fixed values for a stage
 * that has no rows. Both getters repeat the search, so they agree as long as the count stays the
 * same between them.
 */
#include "Shared/Service/OutGame/HomeCoinRewardService.h"

#include "Shared/Database/DBModel.h"
#include "Shared/Service/PlayerService.h"

namespace Ravelin {
namespace {

constexpr int kDefaultCoinAmount = 100;

/// The stage's row for the videos watched, else its last row, else null.
const HomeCoinRewardDTO* FindOffer(int stageId) {
  const int watched = PlayerService::I().WatchedHomeCoinRewardAdCount();
  const HomeCoinRewardDTO* offer = nullptr;
  for (const HomeCoinRewardDTO& row : DBModel::I().Game.HomeCoinReward.Values()) {
    if (row.StageId != stageId) continue;
    // Remembered before the test, so a count without a row keeps the last one seen: with rows for
    // 0, 1 and 2 in that order, a count of 5 gives row 2.
    offer = &row;
    if (row.WatchedAdCount == watched) break;
  }
  return offer;
}

}  // namespace

int HomeCoinRewardService::GetCoinAmount(int stageId) const {
  const HomeCoinRewardDTO* offer = FindOffer(stageId);
  return offer ? offer->Coin : kDefaultCoinAmount;
}

int HomeCoinRewardService::GetRequiredCoinLeftAmount(int stageId) const {
  const HomeCoinRewardDTO* offer = FindOffer(stageId);
  return offer ? offer->RequiredCoinLeft : 0;
}

}  // namespace Ravelin
