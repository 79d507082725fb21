/*
 * Checks the roulette's swinging arrow, the stop that fixes a reward, the choice of the plain
 * amount and the layout of the dial. The demo tests play a scene that a developer setting opens.
 * The last test builds a panel in an arena from its own short rate list, so that the sectors can
 * be worked out by hand.
 */
#include <gtest/gtest.h>

#include "Engine/Ui/Ui.h"
#include "Playtest/Play.h"
#include "Shared/Roulette/RoulettePanel.h"
#include "Shared/Roulette/RouletteView.h"
#include "Support/ArenaTest.h"

namespace QM::Roulette {
namespace {

class RouletteDemoTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(Play("until scene == RouletteDemo")); }
  testing::AssertionResult Play(const std::string& script) { return Playtest::Play(app, script); }

  TestApp app{{"developer.scene", "RouletteDemo"}};
};

TEST_F(RouletteDemoTest, TheArrowSwingsThereAndBackInTwoSeconds) {
  std::vector<int> multipliers;
  Scope scope;
  FindComponent<RouletteView>()->OnUpdateBonusRate().Subscribe(
      scope, [&](int multiplier) { multipliers.push_back(multiplier); });
  // A quarter of the way through the swing the arrow is at mid-dial, pointing left; 0.95 allows
  // about 18 degrees of error.
  app.Wait(0.5);
  EXPECT_GT(Dot(FindComponent<RouletteView>()->GetObject().FindChild("Arrow")->GetTransform().Up(),
                -kRight),
            0.95f);
  app.Wait(1.5);
  // The way there gives 5, 3, 2, 3, 5 and the way back only 3, 2, 3, 5, as the sector at the turn
  // is reported once.
  EXPECT_EQ(multipliers, (std::vector{5, 3, 2, 3, 5, 3, 2, 3, 5}));
}

TEST_F(RouletteDemoTest, StoppingFixesTheRewardAndClosesByItself) {
  int closings = 0;
  Scope scope;
  FindComponent<RoulettePanel>()->OnClickCloseBtn().Subscribe(scope, [&] { ++closings; });
  ASSERT_TRUE(Play(R"(
    wait 0.5
    expect texts has "$10 is enough"
    until texts has +30 1
    tap Reward
    expect texts has "Tap to Next Stage"
    wait 1.5
    expect texts has 30
    expect texts lacks +)"));
  // Still open 1.5 seconds after the stop, the panel must close once in the next 5 without a tap.
  EXPECT_EQ(closings, 0);
  app.Wait(5);
  EXPECT_EQ(closings, 1);
}

// After Close the Reward tap changes nothing; after the R key the same tap stops the arrow again.
TEST_F(RouletteDemoTest, ThePlainAmountRulesOutTheRouletteUntilARestart) {
  EXPECT_TRUE(Play(R"(
    wait 0.5
    tap Close
    tap Reward
    expect texts has "$10 is enough"
    key R
    wait 0.5
    tap Reward
    expect texts has "Tap to Next Stage")"));
}

using RouletteViewTest = InGame::ArenaTest;

TEST_F(RouletteViewTest, ABoundaryBelongsToTheEarlierSectorAndAMissingColourIsSkipped) {
  Start();
  const auto root = Spawn(R"(
template: Prefabs/Roulette/Panel
children:
  Window:
    children:
      Dial:
        components:
          RouletteView:
            _colorList: ["#ff0000"]
            _magnifyRateList:
              - {_rate: 10, _magnifyRate: 2}
              - {_rate: 40, _magnifyRate: 7}
              - {_rate: 50, _magnifyRate: 9}
)");
  const auto view = root->GetComponentInChildren<RouletteView>();
  view->Init();
  // The rates end the sectors at 10, 50 and 100. The resting arrow is at 50, where 7 ends and 9
  // begins.
  EXPECT_EQ(view->StopArrow(), 7);

  // Back to front, so the last sector comes first.
  const SceneObject& cells = *root->FindDescendant("Cells");
  ASSERT_EQ(cells.ChildCount(), 3);
  EXPECT_EQ(cells.Child(0).GetComponent<Image>()->GetColor(), kWhite);
  EXPECT_EQ(cells.Child(2).GetComponent<Image>()->GetColor(), Color::Hex(0xff0000));
  // A cell is filled up to the end of its sector, not by its share: 10 + 40 of 100 gives 0.5. The
  // shorter cells therefore have to lie on top.
  EXPECT_FLOAT_EQ(cells.Child(1).GetComponent<Image>()->FillAmount(), 0.5f);
  EXPECT_TRUE(cells.Child(1).FindChild("On")->IsActiveSelf());
}

}  // namespace
}  // namespace QM::Roulette
