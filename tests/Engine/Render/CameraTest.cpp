/*
 * Checks the camera's conversions between world, viewport and screen against its own projection
 * matrix, the choice of the main camera, and the visibility events of a renderer. Cameras and
 * cubes are spawned from YAML into the fixture's engine, and no window is opened, so visibility
 * has to be worked out from stepping frames alone.
 */
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, PointsRaysAndTheProjectionAgree) {
  const auto camera =
      Spawn("{position: [1, 9, -6], rotation: [55, 20, 0], components: {Camera: {}}}")
          ->GetComponent<Camera>();
  const Vec3 point(4, 0, 2);
  // The second angle shows that matrices worked out for the first are not kept after the change.
  for (const float fieldOfView : {45.f, 90.f}) {
    camera->SetFieldOfView(fieldOfView);
    const Vec4 clip = camera->ViewProjection() * Vec4(point, 1);
    const Vec3 viewport = camera->WorldToViewport(point);
    // Dividing by w gives -1 to 1, and halving plus 0.5 turns that into 0 to 1. The depth is
    // passed through unchanged, so x and y alone are compared here.
    EXPECT_THAT(Vec3(Vec2(clip) / clip.w / 2.f + 0.5f, viewport.z), IsAt(viewport));

    const Vec3 screen = camera->WorldToScreen(point);
    EXPECT_THAT(camera->ScreenToWorld(screen), IsAt(point));
    // The point lies at y = 0, so the ray through its pixel must meet the ground exactly there.
    EXPECT_THAT(camera->ScreenToRay(screen).HitPlane({}, kUp).value(), IsAt(point));
    // Behind the camera the depth is negative, which is how a caller can tell such a point from
    // one in view.
    EXPECT_LT(camera->WorldToViewport({0, 30, -30}).z, 0);
  }
}

TEST_F(CameraTest, TheMainCameraIsTheLastEnabledThatDrawsTheScreen) {
  EXPECT_FALSE(Camera::Main());
  const auto first = Spawn("components: {Camera: {}}")->GetComponent<Camera>();
  const auto second = Spawn("components: {Camera: {}}")->GetComponent<Camera>();
  // Spawned last, but it draws into a texture, so it must not become the main camera.
  Spawn("components: {Camera: {textureSize: [64, 64]}}");
  EXPECT_EQ(Camera::Main(), second);
  Destroy(second->GetObject());
  Step();
  EXPECT_EQ(Camera::Main(), first);
}

TEST_F(CameraTest, VisibilityIsReportedWithNothingDrawn) {
  Write("Models/Cube.yaml", "shapes: [{box: 1}]");
  Spawn("components: {Camera: {layers: [0]}}");
  const auto cube =
      Spawn("{position: [0, 0, 5], components: {MeshRenderer: {model: Models/Cube}}}");
  std::string events;
  cube->GetComponent<MeshRenderer>()->OnVisibilityChanged().Subscribe(
      scope, [&](bool isVisible) { events += isVisible ? '+' : '-'; });
  const auto eventsOfTwoFrames = [&] {
    // Exactly one sign is expected each time, so a repeated report fails as much as a missing one.
    Step(2);
    return std::exchange(events, "");
  };

  EXPECT_EQ(eventsOfTwoFrames(), "+");
  cube->GetTransform().SetPosition({20, 0, 5});
  EXPECT_EQ(eventsOfTwoFrames(), "-");
  // The cube stays centred at x = 20 but now reaches from 0 to 40, back into view: its bounds
  // decide, not its centre.
  cube->GetTransform().SetLocalScale(40);
  EXPECT_EQ(eventsOfTwoFrames(), "+");
  cube->SetActive(false);
  EXPECT_EQ(eventsOfTwoFrames(), "-");
  cube->SetActive(true);
  EXPECT_EQ(eventsOfTwoFrames(), "+");
  // The camera draws layer 0 alone, so a change of layer hides the cube like a move out of view.
  cube->SetLayer({3});
  EXPECT_EQ(eventsOfTwoFrames(), "-");
}

}  // namespace
}  // namespace Engine
