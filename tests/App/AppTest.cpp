/*
 * Drives a sandboxed application through minimising, quitting, killing and restarting, and checks
 * what is announced and what survives. The fixture records the background and quit notices in
 * order, so a test can compare the whole list at its end.
 */
#include <SDL.h>
#include <gmock/gmock.h>

#include "Engine/Core/Application.h"
#include "Engine/Engine.h"
#include "Engine/Resources/Preferences.h"
#include "Support/Files.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

using namespace Engine;
using testing::ElementsAre;

/// Saves at the last moment, as a careless part of the game might.
struct LateSaver : Singleton<LateSaver> {
  ~LateSaver() override { preferences.SetInt("saved", 2); }

  // Fetched at construction, so the destructor does not have to look up another singleton during
  // teardown.
  Preferences& preferences = Preferences::I();
};

class AppTest : public testing::Test {
 protected:
  AppTest() {
    Application::I().OnBackground.Subscribe(
        _scope, [this](bool isAway) { _notices.emplace_back(isAway ? "away" : "back"); });
    Application::I().OnQuit.Subscribe(_scope, [this] { _notices.emplace_back("quit"); });
  }

  void SendWindowEvent(SDL_WindowEventID id) {
    _app.Running().Handle({.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}});
  }

  // Declared before the scope, so it is destroyed after it: the subscriptions have ended by the
  // time the application goes.
  TestApp _app{TestApp::kNoScene};
  Scope _scope;
  std::vector<std::string> _notices;
};

TEST_F(AppTest, MinimisedOnlyTheWallClockRuns) {
  const auto start = _app.Sandbox().clock.LocalSeconds();
  SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  _app.Wait(3);
  EXPECT_EQ(Time::FrameCount(), 0);
  EXPECT_EQ(_app.Sandbox().clock.LocalSeconds(), start + 3);

  // Two window events mark the return, yet only one "back" may be announced.
  SendWindowEvent(SDL_WINDOWEVENT_RESTORED);
  SendWindowEvent(SDL_WINDOWEVENT_SHOWN);
  _app.Step();
  EXPECT_EQ(Time::FrameCount(), 1);
  EXPECT_THAT(_notices, ElementsAre("away", "back"));
}

// The "away" before "quit" means that code which saves on OnBackground also runs when the window
// is closed.
TEST_F(AppTest, ClosingCountsAsGoingToTheBackground) {
  _app.Running().Handle({.type = SDL_QUIT});
  EXPECT_TRUE(_app.Running().IsQuitRequested());
  _app.Quit();
  EXPECT_THAT(_notices, ElementsAre("away", "quit"));
}

TEST_F(AppTest, AKillGivesNoChanceToSave) {
  Preferences::I().SetInt("saved", 1);
  LateSaver::I();
  _app.Kill();
  _app.Start();
  // The 1 was set before the kill and must be kept; a 2 written by ~LateSaver during it must not
  // reach the next start.
  EXPECT_EQ(Preferences::I().GetInt("saved"), 1);
  EXPECT_THAT(_notices, testing::IsEmpty());
}

TEST_F(AppTest, PreferencesAndTheTimeOfDayOutlastARestart) {
  Preferences::I().SetString("name", "Ada");
  _app.Sandbox().clock.Advance(86400);
  const auto before = _app.Sandbox().clock.LocalSeconds();
  _app.Restart();
  EXPECT_EQ(Preferences::I().GetString("name"), "Ada");
  // The entry exists but holds text, so reading it as a number gives the default.
  EXPECT_EQ(Preferences::I().GetInt("name", 7), 7);
  EXPECT_EQ(_app.Sandbox().clock.LocalSeconds(), before);

  // JSON that breaks off before its value must count as no preferences, not stop the start.
  WriteFile(_app.DataFolder() / "preferences.json", "{\"name\": ");
  _app.Restart();
  EXPECT_FALSE(Preferences::I().HasKey("name"));
}

}  // namespace
}  // namespace Ravelin
