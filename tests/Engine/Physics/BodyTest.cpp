/*
 * Simulates rigid bodies, constraints and soft meshes and compares where they end up with simple
 * arithmetic. Objects are spawned from YAML, pushed or moved, and read back after whole seconds or
 * single frames. The ground they come to rest on lies at height 0.
 */
#include "Engine/Physics/PositionConstraint.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/SoftBody.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

// The sphere's centre lies one radius above the origin, so the height of a resting coin is that of
// the surface under it.
constexpr auto kCoin = R"(
layer: Pickup
position: [0, 2, 0]
components:
  SphereCollider: {_radius: 0.25, _center: [0, 0.25, 0]}
  RigidBody: {_freezeRotation: true, _bounce: 0.5}
)";
constexpr auto kFlier = "{components: {RigidBody: {_useGravity: false, _mass: 2}}}";

class BodyTest : public EngineTest {
 protected:
  Ref<RigidBody> SpawnBody(std::string_view yaml) { return Spawn(yaml)->GetComponent<RigidBody>(); }
  static Vec3 PositionOf(Ref<Component> component) { return component->GetTransform().Position(); }
};

TEST_F(BodyTest, PushesChangeTheVelocityByMassUnlessKinematic) {
  const auto body = SpawnBody(kFlier);
  body->AddForce({100, 0, 0});
  body->AddImpulse({0, 0, 6});
  Advance(1);
  // The force acts for one physics step of 0.02 s: 100 / 2 * 0.02 is 1. The impulse counts in
  // full: 6 / 2 is 3.
  EXPECT_THAT(body->Velocity(), IsAt({1, 0, 3}));

  body->SetKinematic(true);
  const Vec3 stop = PositionOf(body);
  body->AddImpulse({5, 0, 0});
  Advance(1);
  EXPECT_EQ(PositionOf(body), stop);
}

TEST_F(BodyTest, IsShownEvenlyBetweenStepsEvenWhileBeingTurned) {
  const auto body = SpawnBody(kFlier);
  body->SetVelocity({60, 0, 0});
  // Physics steps are longer than frames, so positions must be interpolated to advance by an even
  // 60 / 60 units. The first frames let that settle.
  Step(3);
  for (int frame = 0; frame < 12; ++frame) {
    const Vec3 before = PositionOf(body);
    // Setting the rotation every frame must not disturb the interpolated position.
    body->GetTransform().SetRotation(Yaw(10.f * frame));
    Step();
    EXPECT_THAT(PositionOf(body) - before, IsAt({1, 0, 0}));
  }
  EXPECT_NEAR(body->GetTransform().EulerAngles().y, 110, 0.01);
}

TEST_F(BodyTest, BouncesFallsAsleepOnTheGroundAndWakesWhenMoved) {
  const auto coin = SpawnBody(kCoin);
  coin->AddImpulse({2, 0, 0});
  Advance(0.8);
  // By now the coin has hit the ground and is on its way up again.
  EXPECT_GT(coin->Velocity().y, 0.5f);
  Advance(3);
  EXPECT_TRUE(coin->IsSleeping());
  EXPECT_NEAR(PositionOf(coin).y, 0, 0.02);
  EXPECT_EQ(coin->GetTransform().Rotation(), Quat());

  // Placing a sleeping body has to wake it, or it would hang at height 3.
  coin->GetTransform().SetPosition({20, 3, 0});
  Advance(4);
  EXPECT_THAT(PositionOf(coin), IsNear(Vec3(20, 0, 0), 0.02f));
}

TEST_F(BodyTest, RestsOnObstaclesOfItsLayersAndFallsWhenTheyGo) {
  const auto crate = Spawn("{components: {BoxCollider: {_size: 2}}}");
  // The coin ignores this layer. Otherwise it would stop on the box's top at 0.75 once the crate,
  // with its top at 1, is gone.
  Spawn("{layer: PlayerBlocker, components: {BoxCollider: {_size: 1.5}}}");
  const auto coin = SpawnBody(kCoin);
  Advance(3);
  EXPECT_NEAR(PositionOf(coin).y, 1, 0.02);

  Destroy(crate);
  Advance(3);
  EXPECT_NEAR(PositionOf(coin).y, 0, 0.02);
}

TEST(BodyRepeatTest, ATumblingHeapEndsTheSameEveryTime) {
  const auto run = [] {
    TestEngine engine;
    engine.Spawn(
        "{position: [2, 0, 0], rotation: [0, 20, 30], components: {BoxCollider: {_size: 2}}}");
    std::vector<Ref<SceneObject>> parts;
    // All twenty boxes start in the same place, so the outcome hangs on the order in which
    // contacts are solved.
    for (int i = 0; i < 20; ++i) {
      parts.push_back(engine.Spawn(R"(
layer: Ragdoll
position: [0, 2, 0]
components: {BoxCollider: {_size: 0.3}, RigidBody: {}}
)"));
      parts[i]->GetComponent<RigidBody>()->AddImpulse({0.2f * i, 1, 0});
      parts[i]->GetComponent<RigidBody>()->AddTorqueImpulse({1, 2, 0});
    }
    engine.Advance(5);
    std::vector<Vec3> positions;
    for (const auto& part : parts) {
      positions.push_back(part->GetTransform().Position());
      EXPECT_GT(positions.back().y, 0.1f);
      EXPECT_NE(part->GetTransform().Rotation(), Quat());
    }
    return positions;
  };
  // Each run has its own engine, and the positions are compared exactly, without a tolerance.
  EXPECT_EQ(run(), run());
}

TEST_F(BodyTest, AConstraintFollowsItsSourceUntilThatIsGone) {
  const auto muzzle = Spawn("{position: [1, 2, 3]}");
  const auto constraint = CreateObject("Weapon")->AddComponent<PositionConstraint>();
  constraint->SetSource(muzzle->GetTransform());
  EXPECT_THAT(PositionOf(constraint), IsAt({1, 2, 3}));

  // The source moves and is destroyed before the next step; the constraint must still take up that
  // last position and then keep it.
  muzzle->GetTransform().SetPosition({4, 0, 0});
  Destroy(muzzle);
  Step(2);
  EXPECT_THAT(PositionOf(constraint), IsAt({4, 0, 0}));
}

TEST_F(BodyTest, ASoftMeshDroopsKeepsAboveTheGroundAndGoesWithItsObject) {
  std::vector<Vec3> arm;
  for (int i = 0; i <= 30; ++i) {
    arm.emplace_back(0.1f * i, 0.1f * (i % 2), 0);
  }
  const auto soft =
      Spawn("{position: [0, 1, 0], components: {SoftBody: {}}}")->GetComponent<SoftBody>();
  soft->SetMesh(arm, std::array<uint32_t, 3>{0, 1, 2});
  Advance(1);
  EXPECT_THAT(soft->Vertices().front(), IsAt({0, 0, 0}));
  EXPECT_LT(soft->Vertices().back().y, -0.3f);
  // Vertices are relative to the object, which is at height 1, so the ground is at -1.
  EXPECT_GE(soft->Vertices().back().y, -1.001f);

  soft->GetTransform().SetPosition({0, 1, 10});
  Advance(3);
  // A mesh left behind by the move would be about 10 units away.
  EXPECT_THAT(soft->Vertices().back(), IsNear(arm.back(), 1.5f));
}

}  // namespace
}  // namespace Engine
