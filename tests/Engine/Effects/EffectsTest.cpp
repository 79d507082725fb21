/*
 * Runs particles, lines and trails frame by frame and compares them with values worked out by hand
 * or by simple integration. Particle state is read through Particles, drawn output through a
 * DrawQueue built for the fixture's camera. A Step is a sixtieth of a second, which the expected
 * counts and positions depend on.
 */
#include "Engine/Effects/LineRenderer.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/TrailRenderer.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class EffectsTest : public EngineTest {
 protected:
  template <class T>
  Ref<T> SpawnWith(std::string_view component) {
    return Spawn(fmt::format("components:\n  {}", component))->GetComponent<T>();
  }

  Ref<Camera> camera =
      Spawn("{position: [0, 0, -20], components: {Camera: }}")->GetComponent<Camera>();
};

TEST_F(EffectsTest, AParticleFliesAsSteppingItWould) {
  const auto system = SpawnWith<ParticleSystem>(
      "ParticleSystem: {burst: 1, life: 2, direction: [0, 0, 1], speed: 8, drag: 2, gravity: 10, "
      "floor: -5, sizeOverLife: [[0, 1], [1, 0]], playOnWake: true}");
  // Yaw(90) turns the emitter's forward to the right, hence the reference velocity along kRight.
  // Playing again after the turn must leave one particle, not two.
  system->GetTransform().SetRotation(Yaw(90));
  system->Play();
  Vec3 position;
  Vec3 velocity = kRight * 8.f;
  // The reference takes 10000 steps of 0.1 ms, one second in all, with gravity and drag applied to
  // the velocity before the move.
  for (int step = 0; step < 10000; ++step) {
    velocity += (kUp * -10.f - velocity * 2.f) * 1e-4f;
    position += velocity * 1e-4f;
  }
  Advance(1);
  ASSERT_THAT(system->Particles(), SizeIs(1));
  EXPECT_THAT(system->Particles()[0].position, IsNear(position, 0.01f));
  EXPECT_NEAR(system->Particles()[0].size, 0.5f, 1e-3);
  // After 1.9 s free flight would be at about -7, so the particle must be lying on the floor at
  // -5.
  Advance(0.9);
  EXPECT_EQ(system->Particles()[0].position.y, -5);
}

TEST_F(EffectsTest, AFlowIsTheSameWhetherOrNotItWasWatched) {
  constexpr auto kFlow = "ParticleSystem: {rate: 10, burst: 100, duration: 2, loop: true, life: 1}";
  const auto watched = SpawnWith<ParticleSystem>(kFlow);
  const auto unwatched = SpawnWith<ParticleSystem>(kFlow);
  unwatched->Play();
  for (int frame = 0; frame < 273; ++frame) {
    // Playing a system that already plays must not restart it, or the flow would never get past
    // its first frame.
    watched->Play();
    Step();
    watched->Particles();
  }
  // 273 frames are 4.55 s. The loop's third burst, at 4 s, is still alive with its 100 particles,
  // and the steady rate adds the 10 of the last second.
  EXPECT_THAT(watched->Particles(), SizeIs(110));
  EXPECT_THAT(unwatched->Particles(), SizeIs(110));
  watched->Stop();
  Advance(0.5);
  // At 5.05 s the burst has died, and of the steady flow only those born in the last half second
  // before the stop remain.
  EXPECT_THAT(watched->Particles(), SizeIs(5));
  Advance(0.6);
  EXPECT_FALSE(watched->IsPlaying());
}

TEST_F(EffectsTest, OnlyLocalParticlesFollowTheirEmitter) {
  for (const bool isLocal : {false, true}) {
    const auto system = SpawnWith<ParticleSystem>(
        fmt::format("ParticleSystem: {{burst: 1, playOnWake: true, local: {}}}", isLocal));
    system->Particles();
    // No time passes between the two reads, so only the move can change the particle's position.
    system->GetTransform().SetPosition(kRight);
    EXPECT_EQ(system->Particles().at(0).position, isLocal ? kRight : Vec3());
    system->GetObject().SetActive(false);
    EXPECT_THAT(system->Particles(), IsEmpty());
  }
}

TEST_F(EffectsTest, AnEffectPlayedOnceOutlivesItsSlowestChildAndThenGoes) {
  Write("Pop.yaml", R"(
components: {ParticleSystem: {burst: 1, life: 0.1}}
children:
  Smoke: {components: {ParticleSystem: {burst: 1, delay: 1, life: 1}}})");
  const auto effect = ParticleSystem::PlayOnce(Template::Load("Pop"), kUp);
  // The child waits 1 s and its particle lives 1 s, so the effect must last 2 s although its root
  // is done after 0.1.
  Advance(1.9);
  EXPECT_TRUE(effect);
  Advance(0.2);
  EXPECT_FALSE(effect);
}

TEST_F(EffectsTest, EverySharedEffectDrawsSomethingAndLeavesTheGamesChanceAlone) {
  // This is a copy of the generator. Its next bits match the game's at the end only if no effect
  // drew from the game's source.
  Random expected = Random::Game();
  const auto paths = Content::I().List("Prefabs/Effects", ".yaml");
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    const auto effect = Instantiate(Template::Load(path));
    const auto systems = effect->GetComponentsInChildren<ParticleSystem>();
    // Parts and prefabs without particles are still loaded and instantiated, but need not draw
    // anything by themselves.
    if (systems.empty() || path.starts_with("Prefabs/Effects/Parts/")) continue;
    systems.front()->Play();
    DrawQueue queue(*camera, std::nullopt);
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      for (const auto& system : systems) {
        system->Draw(queue);
      }
    }
    EXPECT_GT(queue.Opaque().size() + queue.SeeThroughs().size(), 0u) << path;
  }
  EXPECT_EQ(Random::Game().Bits(), expected.Bits());
}

TEST_F(EffectsTest, ALineFacesTheCameraAndRepeatsItsPicture) {
  const auto line = SpawnWith<LineRenderer>(
      "LineRenderer: {positions: [[0, 0, 0], [6, 0, 0]], width: [2, 4], tileLength: 2}");
  line->Look().textureOffset = 0.5f;
  DrawQueue queue(*camera, std::nullopt);
  line->Draw(queue);
  ASSERT_THAT(queue.SeeThroughs(), SizeIs(1));
  const auto vertices = queue.SeeThroughs()[0].triangles.Vertices();
  // Half the width lies on either side of the line: 1 up at the start, 2 down at the end. The
  // texture coordinate is 6 / 2 tiles plus the offset of 0.5.
  EXPECT_THAT(vertices[0].position, IsAt({0, 1, 0}));
  EXPECT_THAT(vertices[2].position, IsAt({6, -2, 0}));
  EXPECT_EQ(vertices[2].uv, Vec2(3.5f, 1));
}

TEST_F(EffectsTest, ATrailCoversItsTimeAndFadesWhereItStopped) {
  const auto trail = SpawnWith<TrailRenderer>("TrailRenderer: {time: 0.175}");
  for (int frame = 1; frame <= 60; ++frame) {
    trail->GetTransform().SetPosition(kRight * static_cast<float>(frame));
    Step();
  }
  // 0.175 s are 10.5 frames at one unit each, so the tail ends at 60 - 10.5, between two recorded
  // positions.
  EXPECT_THAT(trail->Points().back().position, IsAt({49.5f, 0, 0}));
  trail->SetEmitting(false);
  trail->GetTransform().SetPosition({});
  // Moving the object after emission stops must not drag the trail along. After 11 steps in all
  // even its newest point is older than 0.175 s.
  Step(5);
  EXPECT_THAT(trail->Points().front().position, IsAt({60, 0, 0}));
  Step(6);
  EXPECT_THAT(trail->Points(), IsEmpty());
}

}  // namespace
}  // namespace Engine
