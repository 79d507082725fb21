#include <gtest/gtest.h>

#include "Engine/Support/EngineTest.h"
#include "Shared/Prelude.h"
#include "Shared/UI/ImageFilled.h"

namespace Ravelin {
namespace {

using ImageFilledTest = EngineTest;

/// Two quads side by side along x, from 0 to 50 and from 50 to 100, each showing its own half of
/// the picture, as two triangles with three vertices on either edge.
std::vector<UiVertex> Strip() {
  std::vector<UiVertex> vertices;
  for (const float left : {0.f, 50.f}) {
    const float right = left + 50;
    for (const float x : {left, left, right, right, right, left}) {
      vertices.push_back({.position = {x, 0}, .uv = {x / 100, 0}});
    }
  }
  return vertices;
}

/// The place of each vertex along x, and its picture's place there.
std::vector<Vec2> Along(const std::vector<UiVertex>& vertices) {
  std::vector<Vec2> places;
  places.reserve(vertices.size());
  for (const UiVertex& vertex : vertices) {
    places.push_back({vertex.position.x, vertex.uv.x});
  }
  return places;
}

/// What Along gives for quads whose left and right edges have ended at these places.
std::vector<Vec2> Edges(std::initializer_list<std::pair<Vec2, Vec2>> quads) {
  std::vector<Vec2> places;
  for (const auto& [left, right] : quads) {
    places.insert(places.end(), {left, left, right, right, right, left});
  }
  return places;
}

TEST_F(ImageFilledTest, TheFillCutsThePictureOffWithoutSqueezingIt) {
  const std::pair<const char*, std::vector<Vec2>> cases[] = {
      {"{_fillAmount: 1}", Edges({{{0, 0}, {50, 0.5f}}, {{50, 0.5f}, {100, 1}}})},
      // The first quad is cut in its middle; the second, wholly beyond, shrinks to a line there
      // and shows its own first column.
      {"{_fillAmount: 0.25}", Edges({{{0, 0}, {25, 0.25f}}, {{25, 0.5f}, {25, 0.5f}}})},
      {"{_fillAmount: 0}", Edges({{{0, 0}, {0, 0}}, {{0, 0.5f}, {0, 0.5f}}})},
      // From the other end, a quarter keeps the high end of the picture.
      {"{_fillAmount: 0.25, isReverse: true}",
       Edges({{{75, 0.5f}, {75, 0.5f}}, {{75, 0.75f}, {100, 1}}})},
  };
  for (const auto& [fields, expected] : cases) {
    const auto fill =
        Spawn(fmt::format("components: {{ImageFilled: {}}}", fields))->GetComponent<ImageFilled>();
    std::vector<UiVertex> vertices = Strip();
    fill->ModifyMesh(vertices);
    EXPECT_EQ(Along(vertices), expected) << fields;
  }
}

TEST_F(ImageFilledTest, AMirroredPictureIsCutWhereItStands) {
  std::vector<UiVertex> vertices = Strip();
  for (UiVertex& vertex : vertices) {
    vertex.uv.x = 1 - vertex.uv.x;
  }
  const auto fill =
      Spawn("components: {ImageFilled: {_fillAmount: 0.125}}")->GetComponent<ImageFilled>();
  fill->ModifyMesh(vertices);
  // An eighth of the width keeps an eighth of the picture, from its right-hand end.
  EXPECT_EQ(Along(vertices), Edges({{{0, 1}, {12.5f, 0.875f}}, {{12.5f, 0.5f}, {12.5f, 0.5f}}}));
}

TEST_F(ImageFilledTest, TheAmountStaysWithinTheWhole) {
  const auto fill = Spawn("components: {ImageFilled: {}}")->GetComponent<ImageFilled>();
  fill->SetFillAmount(1.7f);
  EXPECT_EQ(fill->FillAmount(), 1);
  fill->SetFillAmount(-0.2f);
  EXPECT_EQ(fill->FillAmount(), 0);

  std::vector<UiVertex> nothing;
  fill->ModifyMesh(nothing);
  EXPECT_TRUE(nothing.empty());
}

}  // namespace
}  // namespace Ravelin
