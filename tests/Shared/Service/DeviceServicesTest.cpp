/*
 * Drives services that depend on the device and the app's settings against a sandboxed platform.
 * The tests fill the table rows they need before Start, call the service singletons, then change a
 * setting or restart to see what was saved and what is worked out afresh. The sandbox's own
 * records of events, notifications and opened links show what the services did.
 */
#include <nlohmann/json.hpp>

#include <fstream>

#include "Platform/Device.h"
#include "Platform/Services.h"
#include "Shared/Service/DebugService.h"
#include "Shared/Service/GDPRService.h"
#include "Shared/Service/PushService.h"
#include "Shared/Service/ReviewService.h"
#include "Shared/Service/VersionService.h"
#include "Shared/Utility/QMTimeUtil.h"
#include "Shared/Utility/QMUtil.h"
#include "Support/ServiceTest.h"

namespace Ravelin {
namespace {

using Json = nlohmann::json;

using DeviceServicesTest = ServiceTest;

TEST_F(DeviceServicesTest, TheReleaseAndTheForcedUpdateFollowTheAppVersion) {
  tables.SetRows("released_master", "1,1.1.0,0,4\n2,1.2.0,0,6\n");
  tables.SetRows("version_info", "1,9.0.0,1.2.0,x,https://store.example/app,0\n");
  Start({{"app.version", "1.1.0"}});
  EXPECT_EQ(VersionService::I().GetGameMasterVersion(), 4);
  EXPECT_FALSE(VersionService::I().ShouldUpdateGameMaster());
  EXPECT_TRUE(VersionService::I().IsForceUpdateAppVersion());

  // As text, 1.10.0 would sort below 1.2.0. Compared part by part, 10 is above 2, so the app takes
  // version 6 from the 1.2.0 row without having a row of its own, and it passes the 1.2.0 limit
  // that forced the update before.
  app->Set("app.version", "1.10.0");
  Restart();
  EXPECT_EQ(VersionService::I().GetGameMasterVersion(), 6);
  EXPECT_FALSE(VersionService::I().IsForceUpdateAppVersion());
}

TEST_F(DeviceServicesTest, TheReviewIsOfferedOncePerVersionEvenWhenItFails) {
  // Waits until the request has ended before counting, so that a late event cannot be missed.
  const auto launchesAfterAsking = [&] {
    Scope scope;
    const Subscription asking = scope.Run(ReviewService::I().ShowReviewPopup());
    EXPECT_TRUE(app->WaitUntil([&] { return !asking.IsActive(); }));
    return app->Sandbox().events.Names("review").size();
  };
  // A failed request still uses up this version's offer: the next ask stays at 0 although it could
  // succeed, and a new app version is what opens the offer again.
  Start({{"sandbox.review.request", "fail"}});
  EXPECT_EQ(launchesAfterAsking(), 0u);

  app->Set("sandbox.review.request", "succeed");
  Restart();
  EXPECT_EQ(launchesAfterAsking(), 0u);

  app->Set("app.version", "1.0.1");
  Restart();
  EXPECT_EQ(launchesAfterAsking(), 1u);
  EXPECT_EQ(launchesAfterAsking(), 1u);
}

TEST_F(DeviceServicesTest, NotificationsNeedThePlayersSwitch) {
  tables.SetRows("push", "1,3600,Soon,First\n2,86400,Later,Second\n");
  Start();
  // Held by reference, so the later checks see the list as it changes.
  const auto& scheduled = app->Sandbox().notifications.Scheduled();
  PushService::I().SetLocalPush();
  EXPECT_TRUE(scheduled.empty());

  PushService::I().SetSubscribe(true);
  PushService::I().SetLocalPush();
  ASSERT_EQ(scheduled.size(), 2u);
  EXPECT_EQ(scheduled[1].text, "Second");
  EXPECT_EQ(scheduled[1].fireTime, QMTimeUtil::GetNow() + 86400);
  EXPECT_EQ(scheduled[1].channel, app->Sandbox().notifications.Channels().at(0).id);

  PushService::I().DeleteLocalPush();
  EXPECT_TRUE(scheduled.empty());
}

TEST_F(DeviceServicesTest, MailLinksAreFilledInAndEscaped) {
  tables.SetRows("word",
                 "1,cs_mail_adress,help@host.example\n"
                 "2,cs_mail_subject,{model} & é\n"
                 "3,cs_mail_body,{app_version}={app_version} {os_name}{model}{idfa}\n");
  Start({{"app.version", "1.2.3"}});
  GDPRService::I().OpenContactUsMailer();

  const Platform::Device& device = Platform::Get().device;
  const std::string facts = device.OperatingSystem() + device.Model() + device.AdvertisingId();
  // The subject keeps {model} as plain text and has its braces escaped, while the body's
  // placeholders are filled in first and escaped afterwards, so the equals sign becomes %3D. The é
  // is escaped as its two UTF-8 bytes.
  const std::string link =
      "mailto:help@host.example?subject=%7Bmodel%7D%20%26%20%C3%A9&body=1.2.3%3D1.2.3%20";
  EXPECT_EQ(app->Sandbox().urlOpener.Opened(), std::vector{link + QMUtil::EscapeUrl(facts)});
}

// The continent in the name decides nothing: an Atlantic zone counts and a Europe zone does not.
TEST_F(DeviceServicesTest, OnlyListedTimeZonesCountAsEuropean) {
  Start({{"device.time_zone", "Atlantic/Canary"}});
  EXPECT_TRUE(GDPRService::I().IsGDPRTimeZone());
  app->Set("device.time_zone", "Europe/Moscow");
  Restart();
  EXPECT_FALSE(GDPRService::I().IsGDPRTimeZone());
}

TEST_F(DeviceServicesTest, DeveloperSwitchesAreKeptButForTheFrameCounter) {
  Start();
  EXPECT_EQ(DebugService::MasterEnv(), "dev");
  DebugService::SetMasterEnv("stg");
  // Lies outside the 32-bit range, so a narrower type anywhere on the way to the file would change
  // it.
  DebugService::SetManualDateTime(true, -5'000'000'000);
  DebugService::SetFPSCounterVisibility(true);

  Restart();
  EXPECT_EQ(DebugService::MasterEnv(), "stg");
  EXPECT_TRUE(DebugService::IsManualDateTime());
  EXPECT_EQ(DebugService::GetManualDiffTime(), -5'000'000'000);
  EXPECT_FALSE(DebugService::IsFPSCounterVisible());
  // The offset is kept as a whole number, not as text.
  const Json stored = Json::parse(std::ifstream(app->DataFolder() / "preferences.json"));
  EXPECT_EQ(stored.at("switch.manualDiffTime"), Json(-5'000'000'000));
}

}  // namespace

}  // namespace Ravelin
