/*
 * Checks the meshes that UI images and texts build, and how they share textures and draw calls.
 * Most tests show a small YAML tree, ask a graphic for its mesh at some density, and inspect the
 * triangles or read a pixel through the mesh's own texture coordinates.
 */
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Texture.h"
#include "Engine/Ui/Drawing/UiAtlas.h"
#include "Engine/Ui/MeshEffect.h"
#include "Engine/Ui/UiTest.h"

namespace Engine {
namespace {

using UiDrawingTest = UiTest;

// Takes three vertices in a row as one triangle and adds half the length of the cross product of
// two sides. The mesh must be a plain triangle list without indices. Winding does not matter, but
// overlapping triangles count twice.
float AreaOf(const UiMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
    const Vec3 a(mesh.vertices[i + 1].position - mesh.vertices[i].position, 0);
    const Vec3 b(mesh.vertices[i + 2].position - mesh.vertices[i].position, 0);
    area += Length(Cross(a, b)) / 2;
  }
  return area;
}

TEST_F(UiDrawingTest, ImagesCoverWhatTheirSettingsSay) {
  // Each share is a part of the 200 x 50 rectangle, 10000 in all. With keepAspect the coin shrinks
  // to 50 x 50 = 2500, hence 0.25, and a fill of 0.03 must leave 300.
  const std::pair<const char*, float> cases[] = {
      {"sprite: BuildIn/Sprites/Kit/Panel", 1},
      {"sprite: BuildIn/Sprites/Icons/Coin, tiled: true", 1},
      {"sprite: BuildIn/Sprites/Icons/Coin, keepAspect: true", 0.25f},
      {"sprite: BuildIn/Sprites/Kit/Bar, fill: Right, fillAmount: 0.03", 0.03f},
      {"fill: Down, fillAmount: 0.5", 0.5f},
      {"fill: Clockwise, fillAmount: 0.625", 0.625f},
      {"fill: CounterClockwise, fillAmount: 0", 0},
  };
  for (const auto& [fields, share] : cases) {
    Show(fmt::format("\n  A: {{components: {{RectTransform: {{size: [200, 50]}}, Image: {{{}}}}}}}",
                     fields));
    EXPECT_NEAR(AreaOf(Get<Image>("A")->GetMesh(1)), 200 * 50 * share, 1) << fields;
  }
}

TEST_F(UiDrawingTest, AMeshEffectRunsOnceForEachRebuild) {
  struct Counter : MeshEffect {
    void ModifyMesh(std::vector<UiVertex>& vertices) override {
      ++runs;
      vertices.clear();
    }
    int runs = 0;
  };
  Show("\n  A: {components: {Image: {}}}");
  const Ref<Image> image = Get<Image>("A");
  // Builds a mesh before the effect exists, so adding the effect has to cause a rebuild by itself.
  image->GetMesh(1);
  const Ref<Counter> effect = Named("A").AddComponent<Counter>();
  EXPECT_TRUE(image->GetMesh(1).vertices.empty());
  // A new colour must not run the effect again, so the count below stays at 1.
  image->SetColor(kBlack);
  image->GetMesh(1);
  EXPECT_EQ(effect->runs, 1);

  effect->SetEnabled(false);
  EXPECT_FALSE(image->GetMesh(1).vertices.empty());
}

TEST_F(UiDrawingTest, TheWholeKitIsOneDrawCall) {
  Show("\n  Kit: {}");
  for (const std::string& path : Content::I().List("Prefabs/Ui", ".yaml")) {
    Instantiate(Template::Load(path), canvas->GetTransform());
  }
  DrawList list;
  Graphics::I().GatherOverlay(list);
  EXPECT_EQ(list.Runs().size(), 1u);
}

TEST_F(UiDrawingTest, LettersSurviveAnAtlasThatFillsUp) {
  Show("\n  A: {components: {Text: {text: Wave, size: 100}}}");
  const Ref<Text> text = Get<Text>("A");
  const auto firstPage = text->GetMesh(1).texture;
  float density = 1;
  // Each step asks for slightly larger letters until the text moves to another page. The assertion
  // ends the loop after about 75 steps if that doesn't happen.
  while (text->GetMesh(density).texture == firstPage) {
    density += 0.02f;
    ASSERT_LT(density, 2.5f);
  }

  // The first quad is the shadow of the W, which is solid in its middle.
  const UiMesh& mesh = text->GetMesh(density);
  // Vertices 0 and 2 are opposite corners, so their average is the middle of the quad. Pixel rows
  // run against v, hence 1 - uv.y, and using the width for both axes needs a square page.
  const Vec2 uv = (mesh.vertices[0].uv + mesh.vertices[2].uv) / 2.f;
  const glm::ivec2 pixel = Vec2(uv.x, 1 - uv.y) * static_cast<float>(mesh.texture->Width());
  EXPECT_EQ(mesh.texture->Pixel(pixel.x, pixel.y).a, 255);
}

TEST_F(UiDrawingTest, LargePicturesLeaveTheSharedPageAlone) {
  // As a popup's backdrop grows into view: each size of it would take a good part of a page.
  Show(
      "\n  A: {components: {RectTransform: {size: [600, 600]}, Image: {sprite: "
      "BuildIn/Sprites/Icons/Coin, keepAspect: true}}}");
  const auto page = UiAtlas::I().Page();
  for (float density = 0.5f; density <= 1.6f; density += 0.1f) {
    const UiMesh& mesh = Get<Image>("A")->GetMesh(density);
    ASSERT_NE(mesh.texture, page);
    const Vec2 uv = (mesh.vertices[0].uv + mesh.vertices[2].uv) / 2.f;
    EXPECT_GT(mesh.texture
                  ->Pixel(static_cast<int>(uv.x * mesh.texture->Width()),
                          static_cast<int>((1 - uv.y) * mesh.texture->Height()))
                  .a,
              0);
  }
  // A different page here would mean that the pictures had filled the first one.
  EXPECT_EQ(UiAtlas::I().Page(), page);
}

TEST_F(UiDrawingTest, ABrokenSpriteNamesItsFile) {
  // In the last source the borders take 4 + 4 of 8 pixels, which leaves nothing between them.
  const char* sources[] = {
      "",
      "<svg></svg>",
      R"(<svg width="wide" height="8"></svg>)",
      R"(<svg width="8" height="8" data-border="4 4 4 4"></svg>)",
  };
  int count = 0;
  for (const char* source : sources) {
    const std::string path = fmt::format("Test/Broken{}", ++count);
    Write(path + ".svg", source);
    EXPECT_THAT([&] { Resources::Load<Sprite>(path); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(path + ".svg:1")));
  }
}

}  // namespace
}  // namespace Engine
