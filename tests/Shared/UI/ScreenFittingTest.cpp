/*
 * Checks two components that fit the interface to the screen: one keeps chosen edges out of the
 * insets, the other changes how a canvas scales on wide screens. The tests set the size and insets
 * on the shared Screen and read the resulting anchors or match value. Both also change the screen
 * after spawning, since the components must follow it while they live.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Screen.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Shared/Prelude.h"
#include "Shared/UI/ScreenFitting.h"

namespace Ravelin {
namespace {

using ScreenFittingTest = EngineTest;

TEST_F(ScreenFittingTest, OnlyTheChosenEdgesKeepOutOfTheNotchAndTheBars) {
  Screen::I().Size.Set({1000, 2000});
  Screen::I().Insets.Set({50, 100, 150, 200});  // Left, bottom, right, top.

  // Anchors are shares of the screen: the top inset of 200 in 2000 gives 0.9, the left one of 50
  // in 1000 gives 0.05, the right one of 150 gives 0.85. With no fields set, only the top edge is
  // kept clear.
  const std::pair<const char*, Anchor> cases[] = {
      {"{}", {{0, 0}, {1, 0.9f}}},
      {"{_top: false, _bottom: true, _left: true}", {{0.05f, 0.05f}, {1, 1}}},
      {"{_bottom: true, _left: true, _right: true}", {{0.05f, 0.05f}, {0.85f, 0.9f}}},
  };
  for (const auto& [fields, expected] : cases) {
    const Ref<SceneObject> area =
        Spawn(fmt::format("components: {{RectTransform: {{}}, SafeAreaBounds: {}}}", fields));
    const Ref<RectTransform> rect = RectTransform::Of(*area);
    EXPECT_EQ(rect->AnchorMin(), expected.min) << fields;
    EXPECT_EQ(rect->AnchorMax(), expected.max) << fields;
  }

  // A turned or resized screen moves them along.
  const Ref<RectTransform> rect = RectTransform::Of(*Spawn("components: {SafeAreaBounds: {}}"));
  // Only the insets change here, not the size, and that alone must move the anchor to 1 - 400 /
  // 2000.
  Screen::I().Insets.Set({0, 0, 0, 400});
  EXPECT_EQ(rect->AnchorMax(), Vec2(1, 0.8f));
}

TEST_F(ScreenFittingTest, OnlyAScreenWiderThanTheJudgedRateScalesByTheHeight) {
  const auto canvas = [this](std::string_view fields) {
    return Spawn(
               fmt::format("components: {{Canvas: {{match: 0.5}}, WideScreenResize: {}}}", fields))
        ->GetComponent<Canvas>();
  };
  const Ref<Canvas> usual = canvas("{}");
  // The rate is height over width, so a lower one demands a wider screen: 1.33 is under the usual
  // limit but still above 1.2.
  const Ref<Canvas> judgedLower = canvas("{WideScreenJudgeRate: 1.2}");

  struct Case {
    Vec2 screen;
    std::optional<float> usual, judgedLower;
  };
  const Case cases[] = {
      {{1080, 1920}, 0.5f, 0.5f},  // 1.78, just above the reference's 1.775.
      {{1080, 2400}, 0.5f, 0.5f},
      {{1536, 2048}, 1, 0.5f},     // A tablet, at 1.33.
      {{1080, 1920}, 0.5f, 0.5f},  // Turned back, the canvas has its own setting again.
  };
  // The same two canvases go through all the cases in order, so a value left over from the tablet
  // would show in the last one.
  for (const Case& at : cases) {
    Screen::I().Size.Set(at.screen);
    EXPECT_EQ(usual->MatchWidthOrHeight(), at.usual) << at.screen.x << " x " << at.screen.y;
    EXPECT_EQ(judgedLower->MatchWidthOrHeight(), at.judgedLower) << at.screen.x;
  }
}

}  // namespace
}  // namespace Ravelin
