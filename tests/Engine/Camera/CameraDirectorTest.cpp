/*
 * Spawns virtual cameras and checks which one is live and where the director puts the screen
 * camera. The fixture's director blends for one second by default, so expected positions can be
 * worked out from the time advanced.
 */
#include "Engine/Camera/CameraDirector.h"
#include "Engine/Render/Camera.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

class CameraDirectorTest : public EngineTest {
 protected:
  Ref<VirtualCamera> AddCamera(float x, std::string_view fields) {
    return Spawn(fmt::format("{{position: [{}, 0, 0], components: {{VirtualCamera: {{{}}}}}}}", x,
                             fields))
        ->GetComponent<VirtualCamera>();
  }
  Vec3 Eye() const { return screen->GetTransform().Position(); }

  Ref<Camera> screen =
      Spawn("{components: {Camera: {}, CameraDirector: {_blendTime: 1}}}")->GetComponent<Camera>();
};

TEST_F(CameraDirectorTest, TheHighestPriorityIsLiveAndTheLastActivatedOnATie) {
  const auto first = AddCamera(0, "_priority: 99");
  const auto second = AddCamera(0, "_priority: 99");
  const auto idle = AddCamera(0, "");
  EXPECT_EQ(VirtualCamera::Live(), second);

  // Switching the first camera off and on makes it the latest to be activated, which wins the tie
  // at 99.
  first->GetObject().SetActive(false);
  first->GetObject().SetActive(true);
  EXPECT_EQ(VirtualCamera::Live(), first);
  idle->SetPriority(100);
  EXPECT_EQ(VirtualCamera::Live(), idle);
}

TEST_F(CameraDirectorTest, CutsToTheFirstShotAndBlendsToLaterOnes) {
  const auto first = AddCamera(10, "_fieldOfView: 40");
  Step();
  EXPECT_THAT(Eye(), IsAt({10, 0, 0}));

  AddCamera(20, "_fieldOfView: 60");
  // The blend must keep its starting point though the camera it leaves is gone: halfway from 10 to
  // 20 is 15, and from 40 to 60 degrees is 50.
  Destroy(first->GetObject());
  Advance(0.5);
  EXPECT_THAT(Eye(), IsAt({15, 0, 0}));
  EXPECT_NEAR(screen->FieldOfView(), 50, 1e-2);

  // Interrupting a blend must not make the picture jump.
  AddCamera(-5, "");
  Step();
  EXPECT_THAT(Eye(), IsNear(Vec3(15, 0, 0), 0.05f));
  Advance(1);
  EXPECT_THAT(Eye(), IsAt({-5, 0, 0}));

  // The camera's own blend time of 0 overrides the director's second, so one step is enough.
  AddCamera(7, "_blendTime: 0");
  Step();
  EXPECT_THAT(Eye(), IsAt({7, 0, 0}));
}

TEST_F(CameraDirectorTest, FollowsWithDampingAndOutlivesItsTarget) {
  const auto target = CreateObject("Target");
  const auto camera = AddCamera(50, "_followOffset: [0, 0, -10], _followDamping: 1");
  camera->SetFollow(target->GetTransform());
  camera->SetLookAt(target->GetTransform());
  Step();
  // The first shot takes its place at once, undamped, though the camera was spawned at 50.
  EXPECT_THAT(Eye(), IsAt({0, 0, -10}));

  target->GetTransform().SetPosition({100, 0, 0});
  Advance(1);
  // A damping of 1 covers 99% of the distance in one second, so 1 of the 100 units remains.
  EXPECT_THAT(Eye(), IsAt({99, 0, -10}));
  EXPECT_THAT(screen->GetTransform().Forward(), IsAt(Normalized(Vec3(1, 0, 10))));

  Destroy(target);
  Advance(1);
  EXPECT_THAT(Eye(), IsNear(Vec3(99, 0, -10), 0.1f));
}

}  // namespace
}  // namespace Engine
