/*
 * Draws small scenes into an offscreen window and compares single pixels with the expected
 * colours. The fixture's camera looks straight down, so a point of the ground maps directly to a
 * pixel; At draws a frame and reads that pixel, which is why a change shows in the very next At.
 * ShowOnOverlay covers the picture with a texture. The last test stands apart: it opens a window
 * with no display, in a process of its own.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Mesh.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/Window.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

constexpr Color32 kRed{255, 0, 0};
constexpr Color32 kGreen{0, 255, 0};
constexpr Color32 kBlue{0, 0, 255};
constexpr Color32 kBackdrop{0, 0, 0};

/// Looks straight down from high up on 10 x 10 m of the ground, with ten pixels to the metre: so
/// narrow a view that a cube's top is drawn hardly larger than its base.
class WindowTest : public EngineTest {
 protected:
  // The window is a member and so already open when this body runs.
  WindowTest() {
    Write("Models/Cube.yaml", "shapes: [{box: 2, base: 0}]");
    SpawnCamera("layers: [0]");
  }

  Ref<Camera> SpawnCamera(std::string_view fields) {
    // At a height of 100 this angle spans 2 x 100 x tan(2.8624 degrees) = 10 m. The fields come
    // last in the map and must not be empty.
    return Spawn(fmt::format("{{position: [0, 100, 0], rotation: [90, 0, 0], components: {{Camera: "
                             "{{fieldOfView: 5.7248, fog: false, clearColor: '#000000', {}}}}}}}",
                             fields))
        ->GetComponent<Camera>();
  }

  Ref<MeshRenderer> SpawnCube(Vec3 position, Color32 color) {
    // Unlit, so that the pixel has the cube's exact colour, free of sun and shade.
    const auto cube =
        Spawn("components: {MeshRenderer: {model: Models/Cube, material: {unlit: true}}}")
            ->GetComponent<MeshRenderer>();
    cube->GetTransform().SetPosition(position);
    cube->SetColor(color.ToColor());
    return cube;
  }

  /// Draws a frame and answers with the pixel over a point of the ground.
  Color32 At(float x, float z) {
    window.DrawFrame();
    // Rows count from the top, hence the minus: (-3, 3) is pixel (20, 20). Keep x from -5 to below
    // 5, and z above -5 up to 5, to stay inside the picture.
    return window.Capture().Pixel(50 + x * 10, 50 - z * 10);
  }

  void ShowOnOverlay(std::shared_ptr<const Texture> texture, std::optional<Rect> clip = {}) {
    // The handler is called in later frames, so it copies the shared pointer and the clip rather
    // than referring to the arguments.
    Graphics::I().OnDrawOverlay(scope, [=](DrawList& list) {
      list.SetState({.texture = texture});
      list.SetClip(clip);
      // The overlay's y runs upwards while the texture's first row belongs at the top, so the
      // corners at y = 100 take v = 0.
      list.AddQuad({{0, 100, 0}, {0, 0}}, {{100, 100, 0}, {1, 0}}, {{100, 0, 0}, {1, 1}},
                   {{0, 0, 0}, {0, 1}});
    });
  }

  Window window{{.size = {100, 100}, .offscreen = true, .multisampling = 4}};
};

TEST_F(WindowTest, RenderersOfOneMeshShareACallAndKeepTheirOwnColours) {
  SpawnCube({-3, 0, 3}, kRed);
  SpawnCube({3, 0, 3}, kGreen)->GetMaterial().flash = kBlue.ToColor();
  // Out of view, and the next cube is on a layer the camera does not draw; neither may add to the
  // counts.
  SpawnCube({50, 0, 0}, kRed);
  SpawnCube({0, 0, 0}, kRed)->GetObject().SetLayer({3});
  EXPECT_EQ(At(-3, 3), kRed);
  EXPECT_EQ(At(3, 3), kBlue);
  EXPECT_EQ(At(0, 0), kBackdrop);
  const FrameStats stats = window.DrawFrame();
  EXPECT_EQ(stats.drawCalls, 1);
  // Two visible cubes of 12 triangles each, in one call in spite of their different colour and
  // flash.
  EXPECT_EQ(stats.triangles, 24);
}

TEST_F(WindowTest, SeeThroughThingsBlendFromFarToNearAndHideBehindSolidOnes) {
  // The nearer one is spawned first, so drawing in order of creation would blend them wrongly.
  SpawnCube({0, 6, 0}, {255, 0, 0, 128});
  SpawnCube({0, 3, 0}, {0, 255, 0, 128});
  const auto solid = SpawnCube({0, 0, 0}, kBlue);
  const Color32 mixed = At(0, 0);
  // Half green over blue gives (0, 128, 127), and half red over that gives (128, 64, 63).
  EXPECT_THAT(Vec3(mixed.r, mixed.g, mixed.b), IsNear(Vec3(128, 64, 63), 3));
  solid->GetTransform().SetPosition({0, 9, 0});
  EXPECT_EQ(At(0, 0), kBlue);
}

TEST_F(WindowTest, TheSunIsWarmAndCastsACoolShadowAlsoFromOutOfView) {
  Write("Models/Floor.yaml", "shapes: [{plane: 100, cells: 50, color: '#c0c0c0'}]");
  Spawn(
      "components: {MeshRenderer: {model: Models/Floor}, Environment: {sunPitch: 45, sunYaw: 90, "
      "shadowDistance: 120}}");
  // It covers x from -7.5 to -5.5, beyond the view's edge at -5. At 45 degrees its height of 2
  // throws a shadow 2 long, to -3.5, so -4.5 is in shade and -2 in the sun.
  SpawnCube({-6.5f, 0, 0}, kRed);
  const Color32 shade = At(-4.5f, 0);
  const Color32 sunny = At(-2, 0);
  EXPECT_LT(shade.g, sunny.g * 0.85f);
  // The floor is a neutral grey, so a tint can come from the light alone.
  EXPECT_GT(shade.b, shade.r);
  EXPECT_GT(sunny.r, sunny.b);
  EXPECT_LT(window.DrawFrame().triangles, 500) << "most of the floor's 5000 are out of view";
}

TEST_F(WindowTest, AnOutlineGoesRoundTheJointSilhouette) {
  const auto outline = Spawn("components: {Outline: {color: '#00ff00', width: 60}}");
  SpawnCube({-1, 0, 0}, kRed)->GetObject().SetParent(outline);
  SpawnCube({1, 0, 0}, kRed)->GetObject().SetParent(outline);
  outline->SetActive(false);
  outline->SetActive(true);
  EXPECT_EQ(At(2.2f, 0), kGreen);
  // Close to the seam between the cubes at x = 0: an outline around each cube for itself would
  // show here.
  EXPECT_EQ(At(0.2f, 0), kRed);
  EXPECT_EQ(At(3, 0), kBackdrop);
}

TEST_F(WindowTest, ARebuiltMeshIsDrawnAnewAndOnlyFromTheFront) {
  const auto mesh = std::make_shared<Mesh>();
  SpawnCube({}, kRed)->SetMesh(mesh);
  EXPECT_EQ(At(1, 1), kBackdrop);
  // The renderer holds this same mesh, still empty when it was set, and has to notice the new
  // contents.
  mesh->Set(std::vector<Vec3>{{0, 0, 0}, {0, 0, 4}, {4, 0, 0}}, std::array{0u, 1u, 2u});
  EXPECT_EQ(At(1, 1), kRed);
  // The same indices with two corners swapped wind the other way, so the triangle faces down and
  // is not drawn.
  mesh->SetPositions(std::vector<Vec3>{{0, 0, 0}, {4, 0, 0}, {0, 0, 4}});
  EXPECT_EQ(At(1, 1), kBackdrop);
}

TEST_F(WindowTest, TheOverlayShowsLaterWritesUprightAndClipped) {
  const auto texture = std::make_shared<Texture>(1, 2);
  SpawnCube({0, 0, -4}, kBlue);
  ShowOnOverlay(texture, Rect{{0, 0}, {70, 100}});
  // A new texture starts out clear, so the overlay hides nothing yet.
  EXPECT_EQ(At(0, 4), kBackdrop);
  // Writes the upper of the two texels. The lower one stays clear, and the cube below keeps
  // showing through it.
  texture->Write(0, 0, 1, 1, std::array{kGreen});
  EXPECT_EQ(At(0, 4), kGreen);
  // Pixel 80 lies past the clip, which ends at 70.
  EXPECT_EQ(At(3, 4), kBackdrop);
  EXPECT_EQ(At(0, -4), kBlue);
}

TEST_F(WindowTest, AShrunkenMipmappedTextureShowsTheMeanOfItsTexelsAndFollowsWrites) {
  // Columns of opaque white and of clear, shown at an eighth of their size.
  constexpr int kSize = 64;
  const auto texture = std::make_shared<Texture>(kSize, kSize, TextureOptions{.mipmaps = true});
  std::vector<Color32> stripes(kSize * kSize);
  for (int i = 0; i < kSize * kSize; ++i) {
    // The width is even, so odd indices are odd columns. Their colour stays white and just the
    // alpha drops to 0.
    if (i % 2) stripes[i].a = 0;
  }
  texture->Write(0, 0, kSize, kSize, stripes);
  Graphics::I().OnDrawOverlay(scope, [=](DrawList& list) {
    list.SetState({.texture = texture});
    list.AddQuad({{0, 8, 0}, {0, 0}}, {{8, 8, 0}, {1, 0}}, {{8, 0, 0}, {1, 1}},
                 {{0, 0, 0}, {0, 1}});
  });
  const auto shown = [&] {
    window.DrawFrame();
    // The quad fills the lowest 8 rows, 92 to 99 from the top, so this is near its middle.
    return window.Capture().Pixel(4, 95);
  };
  const Color32 half = shown();
  // Half-covered white over black; picking single texels instead would give stripes of 255 and 0.
  EXPECT_NEAR(half.r, 128, 3);
  EXPECT_EQ(half.r, half.g);
  EXPECT_EQ(half.r, half.b);

  std::ranges::fill(stripes, Color32{});
  // The smaller levels have to be made again after a write, or the old mean would still show.
  texture->Write(0, 0, kSize, kSize, stripes);
  EXPECT_EQ(shown(), Color32{});
}

TEST_F(WindowTest, ACamerasTextureIsUprightAndKeepsItsLastImage) {
  const auto camera = SpawnCamera("layers: [3], textureSize: [32, 32]");
  const auto cube = SpawnCube({-3, 0, 3}, kRed);
  // On a layer that the window's own camera leaves out, so what is seen comes from the texture. An
  // image upside down would put the cube at z = -3.
  cube->GetObject().SetLayer({3});
  ShowOnOverlay(camera->TargetTexture());
  EXPECT_EQ(At(-3, 3), kRed);
  camera->SetEnabled(false);
  // The disabled camera no longer draws, so the new colour must not reach its texture.
  cube->SetColor(kGreen.ToColor());
  EXPECT_EQ(At(-3, 3), kRed);
}

TEST(WindowDeathTest, NoDisplayIsAClearError) {
  // Has the child process start the program anew instead of going on from a fork of this one. The
  // variables are removed in the child, so other tests keep theirs.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto openWithoutDisplay = [] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) {
      unsetenv(name);
    }
    const Runtime runtime;
    try {
      const Window window({});
    } catch (const DisplayError& error) {
      fmt::print(stderr, "{}", error.what());
      // Leaves at once, without destructors, with the code that is expected below. Had the window
      // opened, the child would not exit this way and the test would fail.
      std::_Exit(1);
    }
  };
  EXPECT_EXIT(openWithoutDisplay(), testing::ExitedWithCode(1), "No display");
}

}  // namespace
}  // namespace Engine
