#include <gmock/gmock.h>

#include "Engine/Engine.h"
#include "Support/Files.h"
#include "Support/TestApp.h"

namespace Platform {
namespace {

using namespace Ravelin;
using enum AdEventType;
using Engine::Time;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SandboxTest : public testing::Test {
 protected:
  SandboxTest() {
    Ads().Events().Subscribe(_scope,
                             [this](const AdEvent& event) { _heard.push_back(event.type); });
  }

  SandboxAdverts& Ads() { return _app.Sandbox().adverts; }
  std::vector<AdEventType> TakeHeard() { return std::exchange(_heard, {}); }
  Engine::Callback<bool> RecordAnswer() {
    return {_scope, [this](bool succeeded) { _answers.push_back(succeeded); }};
  }

  // The step after loading lets the answer arrive, and clearing drops it, so that only the events
  // of the showing remain.
  void LoadAndShow(AdFormat format) {
    Ads().Load(format, "unit");
    _app.Step();
    _heard.clear();
    Ads().Show("unit");
    _app.Step();
  }

  TestApp _app{TestApp::kNoScene};
  Engine::Scope _scope;
  std::vector<AdEventType> _heard;
  std::vector<bool> _answers;
};

TEST_F(SandboxTest, AnswersFollowTheScriptOnALaterFrameAlsoWhilePaused) {
  Time::SetScale(0);
  // One entry is used per request, and the last one repeats: the four requests fail, stay silent,
  // succeed and succeed, which gives three events.
  _app.Set("sandbox.adverts.load", "fail, silent, succeed");
  for (int request = 0; request < 4; ++request) {
    Ads().Load(AdFormat::Rewarded, "unit");
  }
  EXPECT_THAT(TakeHeard(), IsEmpty());
  _app.Step();
  EXPECT_THAT(TakeHeard(), ElementsAre(LoadFailed, Loaded, Loaded));

  _app.Set("sandbox.latency", "2");
  Ads().Load(AdFormat::Rewarded, "unit");
  // Time stands still for the game at scale 0, yet the latency of 2 seconds runs out after 1.9 and
  // 0.1.
  _app.Wait(1.9);
  EXPECT_THAT(TakeHeard(), IsEmpty());
  _app.Wait(0.1);
  EXPECT_THAT(TakeHeard(), ElementsAre(Loaded));
}

TEST_F(SandboxTest, EachWayAFullScreenAdvertEnds) {
  struct Case {
    AdFormat format;
    const char* show;
    const char* viewer;
    std::vector<AdEventType> events;
  };
  const std::vector<Case> cases = {
      {AdFormat::Rewarded, "succeed", "watch", {Displayed, RevenuePaid, RewardReceived, Hidden}},
      {AdFormat::Rewarded, "succeed", "skip", {Displayed, RevenuePaid, Hidden}},
      {AdFormat::Interstitial, "succeed", "watch", {Displayed, RevenuePaid, Hidden}},
      {AdFormat::Rewarded, "fail", "watch", {DisplayFailed}},
      {AdFormat::Rewarded, "silent", "watch", {}},
  };
  for (const Case& each : cases) {
    _app.Set("sandbox.adverts.show", each.show);
    _app.Set("sandbox.adverts.viewer", each.viewer);
    LoadAndShow(each.format);
    _app.Wait(5);
    EXPECT_EQ(TakeHeard(), each.events) << each.show << " " << each.viewer;
    // Holds for the failed and the silent showing too: each attempt uses up the loaded advert.
    EXPECT_FALSE(Ads().IsReady("unit"));
  }
}

TEST_F(SandboxTest, AnAdvertHoldsGameTimeAndLeavesTheTimeScaleToTheGame) {
  LoadAndShow(AdFormat::Rewarded);
  const double frozenAt = Time::Now();
  // Set while the advert is up: it must not start the game's time now, but must hold afterwards,
  // when one second of waiting adds half a second.
  Time::SetScale(0.5f);
  _app.Wait(1);
  EXPECT_EQ(Time::Now(), frozenAt);

  Ads().CloseEarly();
  EXPECT_THAT(TakeHeard(), ElementsAre(Displayed, RevenuePaid, Hidden));
  _app.Wait(1);
  EXPECT_NEAR(Time::Now(), frozenAt + 0.5, 1e-3);

  Ads().Show("unit");
  _app.Step();
  EXPECT_THAT(TakeHeard(), ElementsAre(DisplayFailed)) << "the advert was used up";
}

TEST_F(SandboxTest, RemoteValuesCountOnceFetchedAndActivated) {
  RemoteConfig& remote = _app.Sandbox().remoteConfig;
  _app.Set("remote_config.masterEnv", "testB");
  _app.Set("sandbox.remote_config.fetch", "fail,succeed");
  remote.SetDefault("masterEnv", "prd");

  remote.Fetch(RecordAnswer());
  // Nothing has been fetched yet, as the first fetch fails. This activation still answers true but
  // changes no value.
  remote.Activate(RecordAnswer());
  remote.Fetch(RecordAnswer());
  _app.Step();
  // The second fetch has succeeded by now, but its values wait for an activation, so the default
  // still holds.
  EXPECT_EQ(remote.GetString("masterEnv"), "prd");

  remote.Activate(RecordAnswer());
  _app.Step();
  EXPECT_EQ(remote.GetString("masterEnv"), "testB");
  EXPECT_THAT(_answers, ElementsAre(false, true, true, true));
}

TEST_F(SandboxTest, TheLogHasEventsAndRevenueButNoSecrets) {
  Sandboxes& sandbox = _app.Sandbox();
  sandbox.attribution.Connect("SECRET");
  // Has to come before the advert is shown, since its revenue is what gives the ad_impression
  // below.
  sandbox.attribution.SubscribeToAdRevenue(Ads());
  sandbox.attribution.SendTransaction({.receipt = "SECRET", .signature = "SECRET"});
  // The byte 0xff occurs in no valid UTF-8, and a raw line break could split an entry; the event
  // must still be read back as a single one.
  sandbox.analytics.SendDesignEvent("Bad\xff\ntext", 3);
  LoadAndShow(AdFormat::Interstitial);

  EXPECT_THAT(sandbox.events.Names("attribution"),
              ElementsAre("connect", "transaction", "ad_impression"));
  EXPECT_EQ(sandbox.events.Names("analytics").size(), 1);
  EXPECT_THAT(ReadFile(sandbox.events.File()), Not(HasSubstr("SECRET")));
}

TEST_F(SandboxTest, TheLogStaysBoundedAndKeepsTheNewestEvents) {
  // The last argument bounds the file in bytes. A hundred events do not fit into 500, so old ones
  // have to give way while the newest, 99, stays.
  EventLog log(_app.DataFolder(), _app.Sandbox().clock, 500);
  for (int event = 0; event < 100; ++event) {
    log.Append("service", std::to_string(event));
  }
  EXPECT_LE(std::filesystem::file_size(log.File()), 500);
  EXPECT_LT(log.Names().size(), 20);
  EXPECT_EQ(log.Names().back(), "99");
}

TEST_F(SandboxTest, ScheduledNotificationsOutlastTheApp) {
  _app.Sandbox().notifications.Schedule({.title = "Come back", .fireTime = 42});
  _app.Restart();
  ASSERT_EQ(_app.Sandbox().notifications.Scheduled().size(), 1);
  EXPECT_EQ(_app.Sandbox().notifications.Scheduled()[0].fireTime, 42);
  _app.Sandbox().notifications.CancelAllScheduled();
  // The second restart shows that the cancelling is kept as well, and not just the schedule.
  _app.Restart();
  EXPECT_THAT(_app.Sandbox().notifications.Scheduled(), IsEmpty());
}

}  // namespace
}  // namespace Platform
