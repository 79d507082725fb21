/*
 * Checks which offers the shop lists and what its currency, video, free and limited-time sales
 * grant. Table rows and parameters are set before Start, most tests then unlock the shop or buy
 * something, and Restart moves the clock on by hours to test terms and daily limits. Several tests
 * collect results in the fixture's answers list, so its order is part of what they check.
 */
#include "Shared/Service/DroneService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/Shop/AdShopService.h"
#include "Shared/Service/Shop/DollarShopService.h"
#include "Shared/Service/Shop/FreeShopService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Service/Shop/StageProgressPackService.h"
#include "Shared/Service/Shop/StarterPackService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Utility/QMResource.h"
#include "Support/ShopTest.h"

namespace Ravelin {
namespace {

using Ints = std::vector<int>;

Ints OfferedIds() {
  Ints ids;
  for (const ShopData& data : ShopService::I().GetArrivalShops()) {
    ids.push_back(data.ShopId());
  }
  return ids;
}

// Stage and wave lie far past the thresholds, so tests that are not about unlocking need not know
// them.
void Unlock() { ShopService::I().TryUnlcokShop(1000, 1000); }

TEST_F(ShopTest, UnlocksWhenStageAndWaveAreBothReached) {
  tables.SetParameter("shop_unlock_stage_id", 3);
  tables.SetParameter("shop_unlock_wave_id", 2);
  Start();
  // A later stage does not make up for a missing wave, nor a reached wave for a missing stage.
  ShopService::I().TryUnlcokShop(4, 0);
  ShopService::I().TryUnlcokShop(2, 2);
  EXPECT_FALSE(ShopService::I().IsUnlock().Value());
  ShopService::I().TryUnlcokShop(3, 2);
  Restart();
  EXPECT_TRUE(ShopService::I().IsUnlock().Value());
}

TEST_F(ShopTest, ListsWhatCanBeBoughtInOrder) {
  tables.SetRows("shop",
                 "1,1,5,NoAds,0,1,,Purchase,0,1,none,none,null,null\n"
                 "2,2,5,Pack_Premium,1,1,,Purchase,0,2,none,none,null,null\n"
                 "3,3,1,Pack_Premium_Limited,2,1,,Purchase,0,3,none,none,null,null\n"
                 "4,4,9,Coin,0,500,,Dollar,10,0,none,none,null,null\n"
                 "5,5,9,Weapon,5,1,,Dollar,10,0,none,none,null,null\n"
                 "6,6,9,Coin,0,1,,Ad,0,0,none,2020-1-1 0:00:00,null,null\n"
                 "7,7,9,Coin,0,1,,Ad,0,0,none,none,null,9.0.0\n");
  Start();
  Unlock();
  Buy(kPremiumWeek);
  // Sorted by the third column, with ties in table order: 1, 5, 5, 9 gives rows 3, 1, 2, 4. Rows 6
  // and 7, with their past date and version 9.0.0, are left out. The limited pack stays on offer
  // after being bought.
  EXPECT_EQ(OfferedIds(), (Ints{3, 1, 2, 4}));
  Buy(kPremium);
  WalletService::I().SetDollar(10);
  EXPECT_EQ(OfferedIds(), (Ints{4, 5}));
}

TEST_F(ShopTest, EveryBundledOfferHasItsPriceAndPictures) {
  Start();
  for (const ShopDTO& row : DBModel::I().Game.Shop.Values()) {
    SCOPED_TRACE(row.Id);
    const ShopData data = ShopService::I().CreateShopData(row);
    EXPECT_FALSE(data.Rewards.empty());
    // Only offers paid with real money need a store price; the others pass by the first half.
    EXPECT_TRUE(data.CostType != ShopCostType::Purchase || data.PriceText.ends_with("USD"));
    EXPECT_TRUE(row.ImgName.empty() || QMResource::LoadSprite(row.ImgName));
    for (const RewardData& reward : data.Rewards) {
      EXPECT_TRUE(reward.ThumbPath.empty() || QMResource::LoadSprite(reward.ThumbPath));
    }
  }
}

TEST_F(ShopTest, ALimitedPackLastsItsTermFromTheLatestPurchase) {
  constexpr double kDay = 24;
  const auto perksInForce = [] {
    const auto& perks = PlayerPurchaseProductService::I();
    // Adding the three flags counts the perks in force.
    return perks.IsNoAds() + perks.IsCoinDropRateUp() + DroneService::I().IsDroneOwned();
  };
  Start();
  Buy(kPremiumWeek);
  Restart(3 * kDay);
  Buy(kPremiumWeek);
  // One hour before day 10, the first purchase has been over since day 7, so the second one, from
  // day 3, must be what counts. Were the terms added together, the perks would outlast the next
  // restart.
  Restart(7 * kDay - 1);
  EXPECT_EQ(perksInForce(), 3);
  Restart(2);
  EXPECT_EQ(perksInForce(), 0);
}

TEST_F(ShopTest, TheStarterPackCountsDownFromTheUnlock) {
  Start();
  EXPECT_FALSE(StarterPackService::I().CanPurchase());
  Unlock();
  EXPECT_EQ(StarterPackService::I().RemainTime().Value(), 48 * 3600);
  // Leaves 10 seconds of the 48 hours. The tolerance allows for time spent starting, and the wait
  // of 12 then passes the end, where the countdown stops at 0.
  Restart(48 - 10.0 / 3600);
  EXPECT_TRUE(StarterPackService::I().CanPurchase());
  EXPECT_NEAR(StarterPackService::I().RemainTime().Value(), 10, 1);
  app->Wait(12);
  EXPECT_EQ(StarterPackService::I().RemainTime().Value(), 0);
  EXPECT_FALSE(StarterPackService::I().CanPurchase());
}

TEST_F(ShopTest, AVeryLongStarterTermDoesNotWrapRound) {
  // A million hours are 3.6 billion seconds, more than a 32-bit int can hold.
  tables.SetParameter("shop_starter_pack_limit_hour", 1000000);
  Start();
  Unlock();
  EXPECT_TRUE(StarterPackService::I().CanPurchase());
}

TEST_F(ShopTest, VideoRewardsAreCappedByCurrencyAndDay) {
  tables.SetParameter("shop_max_coin_reward_count", 2);
  Start();
  Scope scope;
  const auto watch = [&](const char* item) {
    AdShopService::I().ReciveReward({.ItemType = item, .ItemCount = 10},
                                    {scope, [&](int left) { answers.push_back(left); }},
                                    {scope, [&] { answers.push_back(-1); }});
  };
  const int coins = WalletService::I().Coin().Value();
  for (const char* item : {"Coin", "Coin", "Dollar", "Drone"}) {
    watch(item);
  }
  Restart(11);
  watch("Coin");
  Restart(2);
  watch("Coin");
  // Two coin videos leave 1 and then 0, and dollars have their own count. The drone is refused, as
  // is the coin video 11 hours later. After 2 more hours a new day has begun and the count starts
  // again. Three coin rewards of 10 make the 30.
  EXPECT_EQ(answers, (Ints{1, 0, 2, -1, -1, 1}));
  EXPECT_EQ(WalletService::I().Coin().Value(), coins + 30);
}

TEST_F(ShopTest, DollarsAreTakenOnlyForWhatIsGranted) {
  Start();
  WalletService::I().SetDollar(10);
  WalletService::I().SetCoin(0);
  const auto buy = [](const char* item, const char* costType, int cost) {
    return DollarShopService::I().ReciveReward(
        {.ItemType = item, .ItemId = 1, .ItemCount = 500, .CostType = costType, .CostCount = cost});
  };
  // The three refusals must leave the 10 dollars untouched, or the last purchase could not be
  // paid.
  EXPECT_FALSE(buy("Pack_Premium", "Dollar", 5));
  EXPECT_FALSE(buy("Coin", "Dollar", 11));
  EXPECT_FALSE(buy("Coin", "Ad", 1));
  EXPECT_TRUE(buy("Coin", "Dollar", 10));
  EXPECT_EQ(WalletService::I().Dollar().Value(), 0);
  EXPECT_EQ(WalletService::I().Coin().Value(), 500);
}

TEST_F(ShopTest, FreeCoinsKeepTheirInterval) {
  // An interval of 0 does not make the coins free at any time: 23 hours after the first reward
  // nothing is added, and at 24 hours the second coin comes.
  tables.SetParameter("shop_free_coin_reward_interval", 0);
  Start();
  WalletService::I().SetCoin(0);
  for (const double hours : {0, 23, 1}) {
    Restart(hours);
    FreeShopService::I().ReciveDailyCoinReward({.ItemType = "Coin", .ItemCount = 1}, {}, {});
    answers.push_back(WalletService::I().Coin().Value());
  }
  EXPECT_EQ(answers, (Ints{1, 1, 2}));
}

TEST_F(ShopTest, StagePacksAreOpenFromTheirStartToBeforeTheirEnd) {
  // Pack 4 opens at stage 3, wave 2 and is still open at stage 5, wave 0. Its end, stage 5, wave
  // 1, no longer belongs to it.
  tables.SetRows("shop_stage_progress_pack", "1,4,0,0,3,2,0,5,1\n2,5,1,0,3,2,2,1,0\n");
  Start();
  const struct {
    int loop, field, stage, wave;
    Ints open;
  } cases[] = {{0, 0, 3, 1, {}}, {0, 0, 3, 2, {4}}, {0, 0, 5, 0, {4}}, {0, 0, 5, 1, {}},
               {0, 1, 4, 0, {}}, {1, 1, 2, 0, {5}}, {1, 1, 3, 1, {}},  {1, 2, 2, 0, {}}};
  for (const auto& [loop, field, stage, wave, open] : cases) {
    EXPECT_EQ(StageProgressPackService::I().GetUnlockPackIds(loop, field, stage, wave), open)
        << loop << field << stage << wave;
  }
}

}  // namespace
}  // namespace Ravelin
