/*
 * Checks how the kit's scroll list moves under drags, flings and the wheel, and when its rows
 * still take taps. The fixture fills the list and stops game time, so movement has to run on
 * unscaled time. Tests then compare the top edges of content and viewport.
 */
#include "Engine/Ui/UiTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

/// The kit's list, away from the middle of the screen, with twenty numbered buttons.
class ScrollListTest : public UiTest {
 protected:
  static constexpr Vec2 kOnFirstRow{240, 1080};
  // Places of the edges in the list that Box returns.
  static constexpr int kBottom = 1;
  static constexpr int kTop = 3;

  ScrollListTest() {
    Show(R"(
      List: {template: Prefabs/Ui/ScrollList, components: {RectTransform: {anchor: top-left}}})");
    for (int i = 0; i < 20; ++i) {
      const auto row =
          Instantiate(Template::Load("Prefabs/Ui/Button"), Named("Content").GetTransform());
      row->GetComponentInChildren<Text>()->SetText(std::to_string(i));
      CountClicks(row->GetComponent<Button>());
    }
    Time::SetScale(0);
    Advance(1);
  }

  // Moves in four equal parts with a frame for each, so the list sees a speed: 48 pixels go as 12
  // a frame.
  void Swipe(float distance) {
    Finger(SDL_FINGERDOWN, kOnFirstRow);
    for (float part : {0.25f, 0.5f, 0.75f, 1.f}) {
      Finger(SDL_FINGERMOTION, kOnFirstRow + Vec2(0, distance * part));
    }
    Finger(SDL_FINGERUP, kOnFirstRow + Vec2(0, distance));
  }

  // Positive once the content has moved up towards later rows, negative while it is pulled down
  // past its start.
  int Scrolled() const { return Box("Content")[kTop] - Box("Viewport")[kTop]; }
};

TEST_F(ScrollListTest, RowsTakeTapsOnlyWhereTheyShow) {
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_THAT(VisibleTexts(), ElementsAre("0", "1", "2"));
  // This point is 310 lower, past the viewport's edge, where a row lies but is cut off.
  Tap(kOnFirstRow - Vec2(0, 310));
  EXPECT_EQ(clicks, 0);
  Tap(kOnFirstRow);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollListTest, ADragFromAButtonFlingsTheListAndSpringsBackFromItsEnd) {
  Swipe(-200);
  EXPECT_LT(Scrolled(), 0);
  Advance(1);
  EXPECT_EQ(Scrolled(), 0);

  // The list has to coast more than 50 pixels further after the finger lifts.
  Swipe(48);
  const int released = Scrolled();
  Advance(3);
  EXPECT_GT(Scrolled(), released + 50);
  EXPECT_EQ(clicks, 0);
}

TEST_F(ScrollListTest, ALockedListStandsStill) {
  Get<ScrollList>("List")->SetVertical(false);
  Swipe(30);
  Send::Wheel(kOnFirstRow, -1);
  Step();
  EXPECT_EQ(Scrolled(), 0);
  // With no scrolling to take over the touch, the short swipe ends as a click on the row.
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollListTest, TheWheelAndLostRowsKeepTheWindowFilled) {
  Send::Wheel(kOnFirstRow, -100);
  Step();
  EXPECT_EQ(Box("Content")[kBottom], Box("Viewport")[kBottom]);

  for (int i = 1; i < 20; ++i) {
    // The rising index relies on Destroy not shifting the remaining children at once.
    Destroy(Named("Content").Child(i));
  }
  Advance(2);
  EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace Engine
