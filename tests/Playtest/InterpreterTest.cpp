/*
 * Checks conditions and word splitting on their own, then whole scripts against a simulated app.
 * The fixture's Run feeds a script to a fresh interpreter and returns what it wrote to standard
 * error, so an empty string means that it passed. The app belongs to the fixture and outlives the
 * single runs, which lets one test run many scripts in a row. The tests that need widgets load
 * their scene first.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "Engine/Engine.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Widgets/Joystick.h"
#include "Playtest/Interpreter.h"
#include "Support/TestApp.h"

namespace Playtest {
namespace {

using namespace Engine;
using Ravelin::TestApp;
using testing::AllOf;
using testing::HasSubstr;

TEST(Condition, ComparesByTheKindOfTheValue) {
  using Json = nlohmann::json;
  struct Case {
    Json actual;
    const char* comparison;
    const char* value;
    bool holds;
  };
  // "e 1" lies inside "Stage 12". The case with a quote and a comma would match the dumped list,
  // so it proves that the items are searched one by one.
  const Json texts = Json::array({"Stage 12", "Shop"});
  const std::vector<Case> cases = {
      {10, ">", "9", true},           {10, ">", "10", false},
      {10, "<=", "10.0", true},       {0.0001f, "==", "0.0001", true},
      {0.0001f, "==", "0", false},    {"InGame", "==", "InGame", true},
      {"InGame", "!=", "In", true},   {true, "==", "true", true},
      {texts, "has", "e 1", true},    {texts, "lacks", "Shop", false},
      {texts, "has", "\",", false},   {nullptr, ">=", "0", false},
      {nullptr, "==", "null", false}, {nullptr, "!=", "Fight", true},
  };
  // The case's comparison and value go through the constructor, so operator parsing is tested
  // along with the comparing.
  for (const auto& [actual, comparison, value, holds] : cases) {
    EXPECT_EQ(Condition("key", comparison, value).HoldsFor(actual), holds)
        << actual << " " << comparison << " " << value;
  }
}

TEST(Words, QuotesKeepSpacesAndCommentSigns) {
  // Once C++ has read the escapes, the quoted part still holds \" for a literal quote, and ''
  // gives an empty word. An apostrophe or # within a word is ordinary; a # that begins a word
  // starts a comment, which here swallows the carriage return too.
  EXPECT_THAT(SplitWords("  tap \"No \\\"1\\\" #\" '' it's a#b # why\r"),
              testing::ElementsAre("tap", "No \"1\" #", "", "it's", "a#b"));
}

class InterpreterTest : public testing::Test {
 protected:
  /// What the script wrote to standard error: nothing when it passed.
  std::string Run(const std::string& script) {
    std::istringstream lines(script);
    testing::internal::CaptureStderr();
    const bool passed = Interpreter(_app, 1).Run(lines, "script");
    const std::string errors = testing::internal::GetCapturedStderr();
    // Ties the two signals together: a failure must print something and a success nothing.
    EXPECT_EQ(passed, errors.empty()) << errors;
    return errors;
  }

  /// Opens the scene of widgets that the test of the real window uses too.
  void OpenWidgets() {
    Content::I().AddOverlay(Ravelin::ContentFolder() / "../tests/App/Content");
    Scenes::I().Load("Widgets");
    // Gives the newly loaded scene two frames before a script looks for its widgets.
    _app.Step(2);
  }

  TestApp _app{TestApp::kNoScene};
};

TEST_F(InterpreterTest, AFailureGivesItsLineItsCauseAndTheState) {
  // Pairs a faulty line with a part of its message. `until time < 0 1` can never hold, so it runs
  // out its limit of 1 s.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"dance", "no command"},
      {"wait", "usage: wait SECONDS"},
      {"wait soon", "not a number"},
      {"wait -1", "negative"},
      {"expect mood == good", "no state key"},
      {"expect time ~ 1", "none of"},
      {"expect scene > 1", "not a number"},
      {"expect time_scale == 2", "time_scale is 1"},
      {"until time < 0 1", "after 1 s"},
      {"tap Nothing here", "no visible widget"},
      {"tap \"Open", "never closed"},
      {"key Any", "no key"},
      {"shot a.png", "--draw"},
      {"set app.colour red", "no such setting"},
  };
  for (const auto& [line, cause] : cases) {
    // The comment line in front shows that skipped lines count, hence "script:2". The state is
    // expected even for `dance`, which fails before Execute could start the app, so the app must
    // be running already.
    EXPECT_THAT(Run("# A comment.\n" + line + "\n"),
                AllOf(HasSubstr("script:2: " + line), HasSubstr(cause), HasSubstr("{\"time\":")));
  }
}

TEST_F(InterpreterTest, TimeGoesOnOverRestarts) {
  // The last check allows a difference of 1e-6 at most, so neither the crash nor the start after
  // it may add time.
  EXPECT_EQ(Run("wait 1.5\nrestart\nuntil time >= 2\ncrash\nexpect time == 2\n"), "");
  EXPECT_FALSE(_app.IsStarted()) << "the end of a script quits the game";
}

TEST_F(InterpreterTest, TapsAndTypingReachTheWidgets) {
  OpenWidgets();
  // Typing needs the tap on Field first. Backspace then turns "two words" into "two word", and the
  // monkey at the end must get through 5 s without an error.
  EXPECT_EQ(Run("expect texts lacks Switched\n"
                "tap Switch\n"
                "expect texts has Switched\n"
                "tap Field\n"
                "type two words\n"
                "key Backspace\n"
                "expect texts has \"two word\"\n"
                "expect texts lacks words\n"
                "monkey 5\n"),
            "");
}

TEST_F(InterpreterTest, TheStickIsHeldUntilItIsMoved) {
  OpenWidgets();
  const Ref<Joystick> joystick = FindComponent<Joystick>();
  Hands hands(_app);
  // The second direction has a length of 0.5, so the tilt must arrive in proportion and not just
  // as a direction. The last lets go, and the stick must return to its centre.
  for (const Vec2& direction : {Vec2(1, 0), Vec2(-0.3f, 0.4f), Vec2(0, 0)}) {
    hands.HoldStick(direction);
    // HoldStick takes no time, so the joystick needs frames to follow.
    _app.Wait(0.5);
    EXPECT_NEAR(joystick->Horizontal(), direction.x, 0.01);
    EXPECT_NEAR(joystick->Vertical(), direction.y, 0.01);
  }
}

}  // namespace
}  // namespace Playtest
