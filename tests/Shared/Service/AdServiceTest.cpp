/*
 * Runs the advert, analytics and receipt services inside a whole TestApp, whose sandbox settings
 * decide how adverts load, show and are watched. The advert tests mostly pass callbacks that each
 * add a word to one string, let time pass and compare the string, so a lost, doubled or misplaced
 * call shows up. Start comes first in each test, as it builds the app and waits for the game. Time
 * passes in two ways: Wait runs the app, while advancing the sandbox clock skips ahead for the
 * rules that count minutes.
 */
#include <gmock/gmock.h>

#include "Engine/Scene/Scenes.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/Purchase/IapProductService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/Purchase/PlayerReceiptService.h"
#include "Shared/Utility/QMAudioManager.h"
#include "Support/MasterTables.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

using testing::Contains;

class Adverts : public testing::Test {
 protected:
  // An app left from an earlier call is destroyed before the new one is built, so a loop can start
  // one game per case.
  void Start(const TestApp::Setting& setting = {"sandbox.latency", "0"}) {
    app.emplace({setting});
    ReachGame();
  }

  void ReachGame() {
    ASSERT_TRUE(app->WaitUntil([] { return Scenes::I().ActiveName() == "InGame"; }, 5));
  }

  // The callback is tied to the requester's scope, so resetting the requester silences it. The
  // requester must still exist when this is called.
  Callback<> Noting(std::string word) {
    return {*requester, [this, word] { heard += word; }};
  }

  void RequestVideo() {
    AdService::I().ShowRewardVideoAd(Noting("reward "), Noting("fail "), Noting("show "));
  }

  std::optional<TestApp> app;
  std::unique_ptr<Scope> requester = std::make_unique<Scope>();
  std::string heard;
};

// In the silent case neither reward nor fail is heard, yet the volume has to come back all the
// same.
TEST_F(Adverts, EveryVideoRequestEndsAtMostOnceAndGivesTheAudioBackEvenUnderThePause) {
  const std::pair<TestApp::Setting, std::string> cases[] = {
      {{"sandbox.adverts.viewer", "watch"}, "show reward "},
      {{"sandbox.adverts.viewer", "skip"}, "show fail "},
      {{"sandbox.adverts.show", "fail"}, "show fail "},
      {{"sandbox.adverts.show", "silent"}, "show "},
      {{"sandbox.adverts.load", "fail"}, "fail "},
  };
  for (const auto& [setting, expected] : cases) {
    SCOPED_TRACE(setting.key + " " + setting.value);
    Start(setting);
    Time::SetScale(0.0001f);
    RequestVideo();
    // Sound is muted straight after the request if an advert was there to show; a failed load must
    // leave it alone.
    EXPECT_EQ(QMAudioManager::Instance()->SeVolume() == 0, expected.starts_with("show"));
    app->Wait(5);
    Time::SetScale(1);
    app->Wait(5);  // Long enough for the next attempts to load.
    // The exchange also empties the string for the next case.
    EXPECT_EQ(std::exchange(heard, {}), expected);
    EXPECT_EQ(QMAudioManager::Instance()->SeVolume(), 1);
  }
}

TEST_F(Adverts, ASecondRequestOrAVanishedRequesterDoesNotDisturbAVideo) {
  Start();
  RequestVideo();
  RequestVideo();
  app->Wait(5);
  // The second request is refused at once, while the first video goes on to its reward.
  EXPECT_EQ(std::exchange(heard, {}), "show fail reward ");

  RequestVideo();
  requester.reset();
  app->Wait(5);
  // The reward is no longer heard once the requester is gone, but the service still finishes the
  // video and has the next one ready.
  EXPECT_EQ(heard, "show ");
  EXPECT_TRUE(AdService::I().IsRewardReady());
}

// With a latency of 4 seconds the video has not begun at 3.5, when the volume is still 1, and is
// running at 4.5, when it is 0. The closing time is stamped only at the end.
TEST_F(Adverts, AVideoThatBeginsLateRewardsOnceAndClosesOnce) {
  Start();
  app->Set("sandbox.latency", "4");
  const auto volume = [] { return QMAudioManager::Instance()->SeVolume(); };
  const auto closedAt = [] {
    return DBModel::I().Player.PlayerInfo.Value()->LastFullScreenAdWatchedAt;
  };
  RequestVideo();
  app->Wait(3.5);
  EXPECT_EQ(volume(), 1);
  // Nothing else is loaded, which must not cost the late one its callbacks.
  AdService::I().ShowRewardVideoAd(Noting("second "), Noting("refused "), nullptr);
  app->Wait(1);
  EXPECT_EQ(volume(), 0);
  EXPECT_EQ(closedAt(), 0);

  app->Wait(10);
  // The word "show" comes with the request, before the video really begins, and so ahead of the
  // refusal at 3.5 seconds.
  EXPECT_EQ(heard, "show refused reward ");
  EXPECT_EQ(volume(), 1);
  EXPECT_GT(closedAt(), 0);
  EXPECT_TRUE(AdService::I().IsRewardReady());
}

TEST_F(Adverts, AnAdvertThatNeverBeginsHoldsBackOthersOnlyForAWhile) {
  Start({"sandbox.adverts.show", "silent, succeed"});
  // The gate refuses full-screen adverts early in a session, so the clock is moved past it first.
  app->Sandbox().clock.Advance(300);
  AdService::I().ShowFullScreenAd(Noting("closed "), Noting("fail "), nullptr);
  app->Wait(1);
  RequestVideo();
  app->Wait(3);
  RequestVideo();
  app->Wait(5);
  // The full-screen advert never begins or reports. The video asked for after 1 second is refused
  // because of it; the one after 4 seconds plays.
  EXPECT_EQ(heard, "fail show reward ");
  EXPECT_EQ(QMAudioManager::Instance()->SeVolume(), 1);
}

TEST_F(Adverts, TheNextVideoIsAskedForOnlyAfterTheCloseIsHandled) {
  Start({"sandbox.adverts.viewer", "skip"});
  // Loading is made to fail from inside the close callback. A next video asked for any earlier
  // would have loaded and be ready.
  const auto onClosed = [this] { app->Set("sandbox.adverts.load", "fail"); };
  AdService::I().ShowRewardVideoAd(nullptr, {*requester, onClosed}, nullptr);
  app->Wait(5);
  EXPECT_FALSE(AdService::I().IsRewardReady());
}

TEST_F(Adverts, TheGateKeepsInterstitialsFromTheStartFromEachOtherAndFromBuyers) {
  Start();
  AdService& ads = AdService::I();
  // The advances add up: 298 and then 2 seconds reach the 300 at which the first advert is
  // allowed.
  const auto canShowAfter = [&](double seconds) {
    app->Sandbox().clock.Advance(seconds);
    return ads.CanShowFullScreenAd();
  };
  EXPECT_FALSE(canShowAfter(298));
  EXPECT_TRUE(canShowAfter(2));

  ads.ShowFullScreenAd(Noting("closed "), Noting("fail "), nullptr);
  app->Wait(3);
  ads.ShowFullScreenAd(Noting("closed "), Noting("fail "), nullptr);
  EXPECT_EQ(heard, "closed fail ");
  // The wait of 3 seconds and these 170 are too short after an advert; 10 more are enough.
  EXPECT_FALSE(canShowAfter(170));
  EXPECT_TRUE(canShowAfter(10));

  PlayerPurchaseProductService::I().SetLimitedNoAds(100);
  EXPECT_FALSE(canShowAfter(98));
  EXPECT_TRUE(canShowAfter(2));

  ads.ShowBannerBottom();
  EXPECT_TRUE(app->Sandbox().adverts.IsBannerShown());
  PlayerPurchaseProductService::I().SetNoAds();
  ads.ShowBannerBottom();
  // Both must be false: a lasting purchase hides the banner and keeps the gate shut however long
  // the player waits.
  EXPECT_FALSE(app->Sandbox().adverts.IsBannerShown() || canShowAfter(1000));
}

// The plain event is sent in both runs, its twin only in the first, so the record of it must
// outlive the killed app. The second number is padded to four digits: 2 gives 0002.
TEST_F(Adverts, AnEventHasItsUniqueTwinOncePerInstallation) {
  Start();
  AnalyticsService::I().SendStageStartEvent(1203, 2);
  app->Kill();
  app->Start();
  ReachGame();
  AnalyticsService::I().SendStageStartEvent(1203, 2);
  const auto names = app->Sandbox().events.Names("analytics");
  EXPECT_THAT(names, Contains("StageStart:1203_0002").Times(2));
  EXPECT_THAT(names, Contains("Unique_StageStart:1203_0002").Times(1));
}

TEST_F(Adverts, AMalformedReceiptIsSkipped) {
  Start();
  const auto reports = [&](const char* receipt) {
    const std::size_t before = app->Sandbox().events.Names("attribution").size();
    AnalyticsService::I().SendInAppPurchaseReceipt({.id = "coins", .receipt = receipt});
    return app->Sandbox().events.Names("attribution").size() > before;
  };
  // These fail at different depths: no JSON, JSON cut short, not an object, a payload that is not
  // text, and a payload without its two fields.
  for (const char* bad : {"", "{", "[1]", R"({"Payload": 3})", R"({"Payload": "{}"})"}) {
    EXPECT_FALSE(reports(bad)) << bad;
  }
  EXPECT_TRUE(reports(R"({"Payload": "{\"json\": \"a\", \"signature\": \"b\"}"})"));
}

// The cancelled receipt 1 is not open, so the delivery finds 0. Of the open 2 and 3, t1 takes 2
// and gets it again when asked twice, and t2 takes 3. For t3 none is open, but a non-consumable
// gets a new receipt, 4.
TEST_F(Adverts, ADeliveryTakesUpTheOldestOpenReceiptAndFindsItAgain) {
  Start();
  PlayerReceiptService& ledger = PlayerReceiptService::I();
  const IapProductDTO& row = IapProductService::I().GetIapProducts().front();
  Platform::StoreProduct delivery{.id = row.ProductId, .transactionId = "t1", .receipt = "r"};
  ledger.UpdatePlayerReceipt(ledger.AddPlayerReceipt(row), PurchaseStatus::Cancelled, nullptr);
  EXPECT_EQ(ledger.GetPendingPlayerReceiptId(delivery), 0);

  ledger.AddPlayerReceipt(row);
  ledger.AddPlayerReceipt(row);
  EXPECT_EQ(ledger.GetPendingPlayerReceiptId(delivery), 2);
  EXPECT_EQ(ledger.GetPendingPlayerReceiptId(delivery), 2);
  delivery.transactionId = "t2";
  EXPECT_EQ(ledger.GetPendingPlayerReceiptId(delivery), 3);
  delivery.transactionId = "t3";
  delivery.type = Platform::ProductType::NonConsumable;
  EXPECT_EQ(ledger.GetPendingPlayerReceiptId(delivery), 4);
  EXPECT_FALSE(ledger.IsPurchaseEver());
}

}  // namespace
}  // namespace Ravelin
