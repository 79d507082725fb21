/*
 * Plays the real game through scripts to check the shop, its rewarded videos and the offers that a
 * fight brings up. Start boots the app with the master tables and a sandbox buyer, reaches stage
 * 3, unlocks the shop and restarts the scene. Tests then tap through the shop or publish a fight
 * with Appeal, and confirm the outcome in the services.
 */
#include <gtest/gtest.h>

#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/UiQuery.h"
#include "InGame/UI/Panel/Shop/ShopMessages.h"
#include "Playtest/Play.h"
#include "Shared/Service/DroneService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/UI/Popup/QMPopupManager.h"
#include "Support/MasterTables.h"

namespace Ravelin::InGame {
namespace {

constexpr ShopAppealMessage kStarterFight{.StageId = 3};
constexpr ShopAppealMessage kPremiumFight{.StageId = 4};

/// The real game at its third stage, with the shop just unlocked.
class ShopPanelTest : public testing::Test {
 protected:
  void Start() {
    // The tables are handed over here, so a test that changes a parameter does it before Start.
    app.emplace({tables.Setting(), {"sandbox.store.buyer", "buy"}});
    ASSERT_TRUE(Play("until scene == InGame"));
    StageProgressService::I().SetStage(3);
    ShopService::I().TryUnlcokShop(3, 0);
    // The stage and the shop were changed after the scene had loaded; the restart builds it anew
    // with both in place.
    ASSERT_TRUE(Play("restart\nuntil scene == InGame\nwait 1"));
  }

  testing::AssertionResult Play(const std::string& script) { return Playtest::Play(*app, script); }

  /// Whether the fight opens an offer.
  bool Appeal(const ShopAppealMessage& fight) {
    Bus::Publish(fight);
    app->Wait(1);
    // An offer still open from an earlier fight would count as well, so close that one before
    // asking again.
    return Engine::FindWidgetPoint("CloseOffer").has_value();
  }

  MasterTables tables;
  std::optional<TestApp> app;
};

TEST_F(ShopPanelTest, ABoughtStagePackStaysGoneAtTheNextOpening) {
  Start();
  EXPECT_TRUE(Play(R"(
    tap Shop
    wait 1
    scroll Buy5
    expect texts lacks "Highway Pack"
    tap Buy5
    wait 1
    tap Done
    wait 1
    tap CloseShop
    wait 1
    expect time_scale == 1
    tap Shop
    wait 1
    scroll Buy4
    expect texts lacks "Harvest Pack"
  )"));
}

TEST_F(ShopPanelTest, VideoRewardsRunOutAndComeBackAtMidnight) {
  tables.SetParameter("shop_max_dollar_reward_count", 1);
  Start();
  const int dollars = WalletService::I().Dollar().Value();
  // 43140 seconds are 11 hours 59 minutes, which takes a clock that starts at noon to a minute
  // before midnight. With a limit of 1, the skipped video must not use up the reward, the watched
  // one does, and the button stays dead until the countdown has gone.
  EXPECT_TRUE(Play(R"(
    skip 43140
    tap Shop
    wait 1
    scroll Buy10
    set sandbox.adverts.viewer skip
    tap Buy10
    until advert == Rewarded 1
    until advert == None
    wait 1
    set sandbox.adverts.viewer watch
    tap Buy10
    until advert == Rewarded 1
    until texts has 00:00: 5
    tap Buy10
    wait 1
    expect advert == None
    until texts lacks 00:00:
    tap Buy10
    until advert == Rewarded 1
    until advert == None
    wait 1
  )"));
  // Two whole videos, one on either side of midnight, must pay 6 in all, and the skipped one
  // nothing.
  EXPECT_EQ(WalletService::I().Dollar().Value(), dollars + 6);
}

TEST_F(ShopPanelTest, AnOfferClosesWhenBoughtAndStaysWhenDeclined) {
  Start();
  ASSERT_TRUE(Appeal(kPremiumFight));
  // The first payment fails and the second succeeds, so the offer has to outlast a failure and
  // close on the purchase.
  EXPECT_TRUE(Play(R"(
    set sandbox.store.payment fail,succeed
    tap BuyForever
    wait 1
    expect texts has "Special Offer"
    tap BuyForever
    wait 1
    tap Done
    wait 1
    expect texts lacks "Special Offer"
    expect time_scale == 1
  )"));
  EXPECT_TRUE(DroneService::I().IsDroneOwned());
  EXPECT_FALSE(Appeal(kPremiumFight));
}

TEST_F(ShopPanelTest, OnlyATickedBoxKeepsAnOfferAway) {
  Start();
  ASSERT_TRUE(Appeal(kStarterFight));
  // Two taps tick the box and clear it again, so this close must not keep the offer away. The
  // single tap in the next round does, and for this offer alone.
  ASSERT_TRUE(Play("tap DontShowAgain\ntap DontShowAgain\ntap CloseOffer\nwait 1"));
  ASSERT_TRUE(Appeal(kStarterFight));
  ASSERT_TRUE(Play("tap DontShowAgain\ntap CloseOffer\nwait 1"));
  EXPECT_FALSE(Appeal(kStarterFight));
  EXPECT_TRUE(Appeal(kPremiumFight));
}

TEST_F(ShopPanelTest, AnExpiredStarterPackLeavesTheListAndIsNotAdvertised) {
  tables.SetParameter("shop_starter_pack_limit_hour", 1);
  Start();
  // The limit of 1 hour is 3600 seconds. Skipping 3580 leaves at most 20, so the pack is still
  // listed when the shop opens and must be gone within 25.
  EXPECT_TRUE(Play(R"(
    skip 3580
    restart
    until scene == InGame
    wait 1
    tap Shop
    until texts has "Starter Pack" 1
    until texts lacks "Starter Pack" 25
    tap CloseShop
    wait 2
  )"));
  EXPECT_FALSE(Appeal(kStarterFight));
}

TEST_F(ShopPanelTest, APurchaseOutlivesItsPopupAndItsScene) {
  Start();
  ASSERT_TRUE(Appeal(kPremiumFight));
  // Two seconds of latency keep the purchase pending while the scene, and the popup with it, is
  // replaced. The result must still arrive and the loading state must end.
  ASSERT_TRUE(Play("set sandbox.latency 2\ntap BuyLimited"));
  Scenes::I().Load("InGame");
  EXPECT_TRUE(Play("until texts has \"Purchase Successful\" 5"));
  EXPECT_TRUE(PlayerPurchaseProductService::I().IsLimitedNoAds());
  EXPECT_FALSE(QMPopupManager::Instance()->IsLoading());
}

}  // namespace
}  // namespace Ravelin::InGame
