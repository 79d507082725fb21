/*
 * Plays the game through starts, exits and popups to check what lets it open, what reaches the
 * save and when, and how popups close. Each test uses its own TestApp and first plays to the
 * InGame scene, because the services and popups it needs live there. It then changes something
 * through a service or on the disk, and judges the result by the screen, the service or the file.
 */
#include <gmock/gmock.h>

#include "Engine/Scene/Scenes.h"
#include "Playtest/Play.h"
#include "Shared/Database/SqlShell.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/UI/Popup/CommonPopup.h"
#include "Shared/UI/Popup/ConfigPopup.h"
#include "Shared/UI/Popup/QMPopupManager.h"
#include "Support/Files.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

using Playtest::Play;

constexpr const char* kReachGame = "until scene == InGame 5";

// With sharing off, the restart stops in Loading on a popup without an OK button, which appears
// only once Share is tapped. The second restart goes straight through, so the choice has been
// kept.
TEST(StartUp, InTheEuThePlayerMustSwitchSharingBackOnToPlay) {
  TestApp app{{"device.time_zone", "Europe/Berlin"}};
  ASSERT_TRUE(Play(app, kReachGame));
  PlayerService::I().SetShareMyData(false);
  EXPECT_TRUE(Play(app, R"(
    restart
    until texts has "Share my data" 5
    wait 1
    expect texts lacks OK
    tap "Analytics partner"
    expect urls has analytics.html
    tap Delete
    expect urls has mailto:
    expect scene == Loading
    tap Share
    tap OK
    until scene == InGame 2
    restart
    until scene == InGame 2
  )"));
}

TEST(StartUp, AnUnreadableSaveEndsOnTheErrorPopupAndIsLeftAsItWas) {
  const std::function<void(TestApp&, std::string&)> harms[] = {
      [](TestApp&, std::string& save) { save[save.size() / 2] ^= 1; },
      [](TestApp&, std::string& save) { save.resize(save.size() / 2); },
      [](TestApp& app, std::string&) {
        // This harm leaves the save whole and changes the key instead, by pointing the app at
        // another package before it starts.
        const auto package = app.DataFolder() / "OtherPackage";
        WriteFile(package / "assets/Data/Data.bytes", R"({"DBKey": "another key"})");
        app.Set("app.package_folder", package);
      },
  };
  for (const auto& harm : harms) {
    TestApp app;
    ASSERT_TRUE(Play(app, kReachGame));
    app.Quit();
    std::string save = ReadFile(app.DataFolder() / "tmp.png");
    harm(app, save);
    WriteFile(app.DataFolder() / "tmp.png", save);

    app.Start();
    // Going to the background is a moment at which a working game writes its save, so it is tried
    // here before the bytes are compared.
    EXPECT_TRUE(Play(app, "until texts has \"Network is unstable...\" 5\nbackground\nforeground"));
    app.Quit();
    // A plain comparison keeps the binary save out of the failure message.
    EXPECT_TRUE(ReadFile(app.DataFolder() / "tmp.png") == save);
  }
}

TEST(StartUp, MoneyThatWasOnlyPickedUpIsSavedOnQuitting) {
  TestApp app;
  ASSERT_TRUE(Play(app, kReachGame));
  const int dollars = WalletService::I().Dollar().Value();
  // Nothing is saved at this point, so the 3 dollars are there after the restart only if quitting
  // saves them.
  WalletService::I().AddDollar(3, /*isSave=*/false);
  app.Restart();
  ASSERT_TRUE(Play(app, kReachGame));
  EXPECT_EQ(WalletService::I().Dollar().Value(), dollars + 3);
}

// Play frames leave the log as it is, as folding it waits for the disk.
TEST(StartUp, TheSaveReachesItsFileAtEachSceneLoadAndOnLeaving) {
  TestApp app;
  ASSERT_TRUE(Play(app, kReachGame));
  const std::function<void()> moments[] = {
      [] { Scenes::I().Reload(); },
      [&] { app.Background(); },
  };
  for (const auto& moment : moments) {
    WalletService::I().AddCoin(7);
    app.Step();
    const std::string coins = std::to_string(WalletService::I().Coin().Value());
    // The new amount is still in the write-ahead log, so the file without it must show an older
    // one.
    EXPECT_NE(RunSqlShellOnTheFileAlone(app.DataFolder(), "SELECT coin FROM player_wallet;"),
              coins);
    moment();
    app.Step();
    EXPECT_EQ(RunSqlShellOnTheFileAlone(app.DataFolder(), "SELECT coin FROM player_wallet;"),
              coins);
  }
}

TEST(FrameworkPopups, WorkUnderThePauseAndLeaveNoInputBlock) {
  TestApp app{{"device.time_zone", "Europe/Berlin"}};
  ASSERT_TRUE(Play(app, kReachGame));
  // At this scale half a second of real time is 0.00005 of game time, so popups that waited for
  // game time would never finish moving.
  Time::SetScale(0.0001f);
  QMPopupManager& popups = *QMPopupManager::Instance();
  EXPECT_FALSE(popups.Create<ConfigPopup>(static_cast<Popup>(1), /*wallet=*/false));
  popups.ShowSetting();
  EXPECT_TRUE(Play(app, R"(
    wait 0.1
    tap Setting
    wait 0.5
    tap Sound
    tap Sound
    tap "Data Settings"
    wait 0.5
    expect texts lacks "Terms of Use"
    tap OK
    wait 0.5
    tap Setting
    until texts has "Terms of Use" 1
  )"));
  EXPECT_FALSE(PlayerService::I().Sound());  // The second tap came too soon to count.
  EXPECT_EQ(popups.PopupCount(), 1);
}

// The first popup is closed by OK, which must not reach the shade's listener. The second has no
// listener from the test, so raising the event must hide it, and just once.
TEST(FrameworkPopups, TheShadeAnswerHidesByDefaultAndNoButtonGivesIt) {
  TestApp app;
  ASSERT_TRUE(Play(app, kReachGame));
  QMPopupManager& popups = *QMPopupManager::Instance();
  // The game may have popups of its own open, so later counts are compared with this one.
  const int shown = popups.PopupCount();
  const auto open = [&] {
    const Ref<CommonPopup> popup = popups.Create<CommonPopup>(Popup::Common, /*wallet=*/false);
    popup->Init("Notice", "Behind the shade");
    popup->Show();
    return popup;
  };

  Scope scope;
  int shadeAnswers = 0;
  open()->BgPanelEvent.Add({scope, [&] { ++shadeAnswers; }});
  EXPECT_TRUE(Play(app, R"(
    wait 1
    expect texts has "Behind the shade"
    tap OK
    wait 1
    expect texts lacks "Behind the shade"
  )"));
  EXPECT_EQ(shadeAnswers, 0);
  EXPECT_EQ(popups.PopupCount(), shown);

  int hides = 0;
  const Ref<CommonPopup> popup = open();
  popup->OnHide().Subscribe(scope, [&] { ++hides; });
  ASSERT_TRUE(Play(app, "wait 1\nexpect texts has \"Behind the shade\""));
  popup->BgPanelEvent();
  EXPECT_TRUE(Play(app, "wait 1\nexpect texts lacks \"Behind the shade\""));
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(popups.PopupCount(), shown);
}

}  // namespace
}  // namespace Ravelin
