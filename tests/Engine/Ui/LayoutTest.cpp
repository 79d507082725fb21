/*
 * Checks the rectangles that anchors, layout groups and texts arrive at, as whole screen pixels.
 * Each test shows a YAML tree, changes the screen, the tree or a text, and compares boxes given as
 * left, bottom, right, top.
 */
#include "Engine/Ui/UiTest.h"

namespace Engine {
namespace {

using LayoutTest = UiTest;
using testing::ElementsAre;

TEST_F(LayoutTest, TheReferenceScreenFitsWholeAtEveryShape) {
  Show(R"(
    Page: {components: {RectTransform: {size: [640, 1136]}}}
    Group:
      children:
        Corner: {components: {RectTransform: {anchor: top-right, position: [-10, -20], size: 100}}}
    Footer: {components: {RectTransform: {anchor: stretch-bottom, size: [0, 50], margin: 30}}})");
  // On a 640 x 1136 screen a unit is a pixel: the right edge is 640 - 10 = 630 and the top is 1136
  // - 20 = 1116. The footer's margin of 30 narrows it at both sides but does not lift it.
  EXPECT_THAT(Box("Corner"), ElementsAre(530, 1016, 630, 1116));
  EXPECT_THAT(Box("Footer"), ElementsAre(30, 0, 610, 50));

  // The smaller ratio sets the scale: 1704 / 640 is about 2.66 and 2272 / 1136 is 2, so 2 wins.
  // Page is 1280 wide and centred, from (1704 - 1280) / 2 = 212.
  Screen::I().Size.Set({1704, 2272});
  EXPECT_THAT(Box("Page"), ElementsAre(212, 0, 1492, 2272));
  EXPECT_THAT(Box("Corner"), ElementsAre(1484, 2032, 1684, 2232));

  // Here the width decides, 320 / 640 = 0.5. Page is 568 high, which leaves 90 below and above it.
  Screen::I().Size.Set({320, 748});
  EXPECT_THAT(Box("Page"), ElementsAre(0, 90, 320, 658));
  EXPECT_THAT(Box("Footer"), ElementsAre(15, 0, 305, 25));
}

TEST_F(LayoutTest, AMoveOfTheTransformLastsButANewParentIsNoMove) {
  Show(R"(
    Item: {components: {RectTransform: {anchor: bottom-left, position: [10, 10], size: 20}}}
    Tray: {components: {RectTransform: {anchor: top-right, size: 100}}})");
  Named("Item").GetTransform().SetPosition({50, 60, 0});
  Screen::I().Size.Set({800, 1136});
  EXPECT_THAT(Box("Item"), ElementsAre(50, 60, 70, 80));

  // The tray covers 700 to 800 by 1036 to 1136. The item keeps its offset of 50, 60 from the new
  // parent's corner, not its place on the screen.
  Named("Item").SetParent(Named("Tray"));
  EXPECT_THAT(Box("Item"), ElementsAre(750, 1096, 770, 1116));
}

TEST_F(LayoutTest, NestedGroupsFollowTheirChildrenWithinOneFrame) {
  Show(R"(
    Column:
      components:
        RectTransform: {anchor: top-left, size: [230, 0]}
        VerticalLayout: {padding: 10, spacing: 5, stretch: true, fit: Height}
      children:
        Grid:
          components:
            RectTransform: {size: 1}
            GridLayout: {cell: [100, 40], spacing: 10, fit: Height}
          children:
            A: {components: {RectTransform: {}}}
            B: {components: {RectTransform: {}}}
            C: {active: false, components: {RectTransform: {}}}
        Row:
          components: {RectTransform: {size: 30}, HorizontalLayout: {}}
          children:
            Fixed: {components: {RectTransform: {size: [60, 10]}}}
            Rest: {components: {RectTransform: {size: 30}}}
            Behind: {components: {RectTransform: {}, LayoutItem: {ignore: true}}})");
  // The hidden C takes no cell, so the grid is one row of 40. The column is 10 + 40 + 5 + 30 + 10
  // = 95 high, and 1136 - 95 = 1041.
  EXPECT_THAT(Box("Column"), ElementsAre(0, 1041, 230, 1136));
  EXPECT_THAT(Box("Rest"), ElementsAre(130, 1051, 160, 1081));
  EXPECT_EQ(Box("Behind"), Box("Row"));

  // C opens a second grid row, 40 + 10 + 40 = 90, which pushes Row down by 50. One step has to
  // carry this from the grid up to the column and on to its sibling.
  Named("C").SetActive(true);
  Step();
  EXPECT_THAT(Box("C"), ElementsAre(10, 1036, 110, 1076));
  EXPECT_THAT(Box("Row"), ElementsAre(10, 1001, 220, 1031));

  Named("Row").SetSiblingIndex(0);
  Destroy(Named("A"));
  Step();
  EXPECT_THAT(Box("Column"), ElementsAre(0, 1041, 230, 1136));
  EXPECT_THAT(Box("C"), ElementsAre(120, 1051, 220, 1091));
}

TEST_F(LayoutTest, TextShrinksWrapsOrGrowsItsRectangle) {
  Show(R"(
    Line: {components: {RectTransform: {size: [200, 40]}, Text: {text: Short, size: 40}}}
    Page: {components: {RectTransform: {size: [200, 1]}, Text: {size: 40, wrap: true, fit: Height, lineHeight: 1}}})");
  const Ref<Text> line = Get<Text>("Line");
  EXPECT_EQ(line->ShownFontSize(), 40);
  line->SetText("Very much longer");
  EXPECT_LT(line->ShownFontSize(), 30);
  EXPECT_THAT(line->ShownSize().x, testing::AllOf(testing::Gt(170), testing::Le(200)));

  // The second value is the number of lines, each 40 high. Tags take no room, an empty line
  // counts, and Japanese text breaks without spaces.
  const std::pair<const char*, int> cases[] = {
      {"", 0},
      {"<color=#ff0000>one</color>", 1},
      {"seven eleven twelve", 3},
      {"a\n\nb", 3},
      {"こんにちは世界", 2},
  };
  for (const auto& [text, lines] : cases) {
    Get<Text>("Page")->SetText(text);
    // The size is read with no step after SetText, so it has to be up to date on request.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Page")->Size().y, 40.f * static_cast<float>(lines)) << text;
  }
}

}  // namespace
}  // namespace Engine
