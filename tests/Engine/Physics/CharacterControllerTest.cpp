/*
 * Walks a character controller against obstacles and checks where it stops. Walk steps the engine
 * before each move, so every move meets an up-to-date world. The expected positions follow from
 * the controller's radius of 0.5.
 */
#include "Engine/Physics/CharacterController.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

class CharacterControllerTest : public EngineTest {
 protected:
  void Walk(Vec3 velocity, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      walker->SimpleMove(velocity);
    }
  }
  Vec3 Position() const { return walker->GetTransform().Position(); }

  // The child's sphere overlaps the walker, which must not be blocked by its own parts.
  Ref<CharacterController> walker = Spawn(R"(
layer: Enemy
components:
  CharacterController: {_center: [0, 1, 0]}
children:
  OwnSpacer: {layer: BodySpacer, position: [0.1, 1, 0], components: {SphereCollider: {}}}
)")
                                        ->GetComponent<CharacterController>();
};

TEST_F(CharacterControllerTest, FallsToTheGroundAndPassesWhatDoesNotStopIt) {
  Spawn("{position: [1, 1, 0], components: {BoxCollider: {_isTrigger: true}}}");
  Spawn("{position: [2, 1, 0], layer: PlayerBlocker, components: {BoxCollider: {}}}");
  walker->GetTransform().SetPosition({0, 2, 0});
  // The upward 99 is ignored and gravity decides the height. 60 frames at 4 units a second make x
  // = 4, straight through both boxes.
  Walk({4, 99, 0}, 10);
  EXPECT_FALSE(walker->IsGrounded());
  Walk({4, 99, 0}, 50);
  EXPECT_TRUE(walker->IsGrounded());
  EXPECT_THAT(Position(), IsAt({4, 0, 0}));
  EXPECT_THAT(walker->Velocity(), IsAt({4, 0, 0}));
}

TEST_F(CharacterControllerTest, SlidesAlongAThinWallAtAnySpeed) {
  Spawn("{position: [2, 0, 0], components: {BoxCollider: {_size: [0.02, 2, 100]}}}");
  walker->Move({30, 0, 10});
  // One move of 30 units must not jump the wall. Its face at 1.99 less the radius gives 1.49,
  // while the 10 along it are kept.
  EXPECT_THAT(Position(), IsNear(Vec3(1.49f, 0, 10), 0.01f));
}

TEST_F(CharacterControllerTest, CannotSqueezeThroughANarrowGap) {
  Spawn("{position: [3, 1, 0.95], components: {CapsuleCollider: {}}}");
  Spawn("{position: [3, 1, -0.95], components: {CapsuleCollider: {}}}");
  Walk({5, 0, 0}, 120);
  // The gap is 0.9 wide and the walker 1. It touches both capsules at 3 - sqrt(1 - 0.95 * 0.95),
  // about 2.69.
  EXPECT_THAT(Position(), IsNear(Vec3(2.69f, 0, 0), 0.1f));
  Walk({-5, 0, 0}, 30);
  EXPECT_LT(Position().x, 0.3f);
}

TEST_F(CharacterControllerTest, IsEasedOutOfASolidThatAppearsAroundIt) {
  Spawn("{position: [0, 1, 0.5], components: {BoxCollider: {_size: 3}}}");
  Walk({}, 1);
  EXPECT_LT(Length(Position()), 0.2f);
  Walk({}, 60);
  // The box reaches to z = -1, the nearest way out, and the radius adds another 0.5. The first
  // frame may cover only a little of that.
  EXPECT_THAT(Position(), IsNear(Vec3(0, 0, -1.5f), 0.01f));
}

}  // namespace
}  // namespace Engine
