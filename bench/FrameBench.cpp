/*
 * Times engine steps, without drawing, for scenes full of colliders, tweens, rigid bodies and
 * spline followers. Each benchmark makes a Field, fills it through Scatter from the YAML
 * descriptions below, and ends with Measure. The callbacks given to Scatter add what a description
 * lacks, such as subscriptions, motion or a new position. Everything has to be in place before
 * Measure, which first lets the scene run untimed and then times single steps.
 */
#include <benchmark/benchmark.h>

#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/TriggerEvents.h"
#include "Engine/Spline/SplineFollower.h"
#include "Engine/Support/TestEngine.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
namespace {

constexpr auto kSensor = "{layer: PlayerSensor, components: {SphereCollider: {_isTrigger: true}}}";
constexpr auto kTarget = "{layer: Enemy, components: {CharacterController: {}}}";
constexpr auto kWall = "{components: {BoxCollider: {_size: [2, 2, 0.4]}}}";
// FrameOfBattle finds the child Detector by its name, so a rename has to be made in both places.
constexpr auto kEnemy = R"(
layer: Enemy
components:
  CharacterController: {_center: [0, 1, 0]}
children:
  Contact:
    layer: EnemySensor
    components: {CapsuleCollider: {_isTrigger: true, _radius: 0.6, _center: [0, 1, 0]}}
  Detector:
    layer: EnemySensor
    components: {SphereCollider: {_isTrigger: true, _radius: 6}}
)";
constexpr auto kPlayer = R"(
layer: Player
components:
  CharacterController: {_center: [0, 1, 0]}
children:
  Detector: {layer: PlayerSensor, components: {SphereCollider: {_isTrigger: true, _radius: 7}}}
  Collector: {layer: Collector, components: {SphereCollider: {_isTrigger: true, _radius: 2}}}
)";
constexpr auto kShot = R"(
layer: PlayerShot
components:
  SphereCollider: {_isTrigger: true, _radius: 0.15}
  RigidBody: {_useGravity: false}
)";
constexpr auto kCoin = R"(
layer: Pickup
components:
  SphereCollider: {_radius: 0.25}
  RigidBody: {_freezeRotation: true, _bounce: 0.3}
)";

/// A strip of field, filled at random, whose frames are timed.
class Field : public TestEngine {
 public:
  explicit Field(float length) : _length(length) {}

  /// Makes `count` objects at random places, and calls `setUp` with each.
  void Scatter(std::string_view yaml, int64_t count,
               const std::function<void(SceneObject&)>& setUp = {}) {
    // One object is spawned from the text and the rest are copied from it. It never reaches
    // `setUp` and is destroyed at the end, so it does not add to `count`.
    const Ref<SceneObject> original = Spawn(yaml);
    for (int64_t i = 0; i < count; ++i) {
      // The copy is placed before `setUp` runs, so a callback can read its position, as the tweens
      // and the battle's coins do.
      const Ref<SceneObject> object = Instantiate(original, RandomPlace());
      if (setUp) setUp(*object);
    }
    Destroy(original);
  }

  Vec3 RandomPlace() const {
    constexpr float kHalfWidth = 13;
    // Across the strip x lies between -13 and 13, along it z lies between 0 and the length, and
    // the height is 1.
    return {Random::Game().Range(-kHalfWidth, kHalfWidth), 1, Random::Game().Range(0.f, _length)};
  }

  void Measure(benchmark::State& state, double warmUpSeconds = 2) {
    // Objects start at height 1, so loose bodies first need time to fall and settle. Work that
    // only the first frames do also stays out of the timing this way.
    Advance(warmUpSeconds);
    for ([[maybe_unused]] auto iteration : state) {
      Step();
    }
  }

 private:
  float _length;
};

/// Gives an object a frame subscription and a trigger subscription.
void Subscribe(SceneObject& object) {
  // The callbacks do no real work. ClobberMemory keeps the compiler from treating them as empty.
  object.GetComponent<Collider>()->EveryFrame([] { benchmark::ClobberMemory(); });
  OnTriggerEnter(object).Subscribe(object, [] { benchmark::ClobberMemory(); });
}

void WalkInCircles(SceneObject& object) {
  const auto walker = object.GetComponent<CharacterController>();
  // Each walker keeps its own yaw inside the lambda, which must be mutable for that. The random
  // start gives the walkers different headings, and at 60 degrees a second a full turn takes six
  // seconds.
  walker->EveryFrame([walker, yaw = Random::Game().Range(0.f, 360.f)]() mutable {
    yaw += 60 * Time::Delta();
    walker->GetTransform().SetRotation(Yaw(yaw));
    walker->SimpleMove(Yaw(yaw) * kForward * 3.f);
  });
}

/// 1,000 objects, each with a frame subscription, a tween and a trigger that passes 100 targets.
void FrameOfBusyObjects(benchmark::State& state) {
  Field field(100);
  field.Scatter(kTarget, 100);
  field.Scatter(kSensor, 1000, [](SceneObject& object) {
    Subscribe(object);
    Transform& transform = object.GetTransform();
    // The endless yoyo carries the sensor five units forward and back again, a second each way, so
    // it goes on meeting targets however many iterations run.
    Tween::Move(transform, transform.Position() + 5.f * kForward, 1)
        .SetLoops(Tween::kEndless, LoopType::Yoyo);
  });
  field.Measure(state);
}
BENCHMARK(FrameOfBusyObjects)->Unit(benchmark::kMicrosecond);

/// So many each of inactive objects, still triggers, targets and sleeping coins: the time must not
/// grow.
void FrameOfIdleObjects(benchmark::State& state) {
  Field field(1000);
  // The subscriptions are made while the object is still active, so the frame carries 10,000 sets
  // of them that belong to inactive objects.
  field.Scatter(kEnemy, state.range(), [](SceneObject& object) {
    Subscribe(object);
    object.SetActive(false);
  });
  field.Scatter(kSensor, state.range());
  field.Scatter(kCoin, state.range());
  field.Scatter(kTarget, state.range());
  field.Measure(state);
}
BENCHMARK(FrameOfIdleObjects)->Arg(0)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// So many walking enemies and resting coins, and a third as many shots, on one stage's ground.
void FrameOfBattle(benchmark::State& state) {
  Field field(64);
  field.Scatter(kWall, 40);
  field.Scatter(kPlayer, 1, WalkInCircles);
  field.Scatter(kCoin, state.range(), [](SceneObject& coin) {
    // On the ground, as a coin that lands on a wall stays awake.
    const Vec3 place = coin.GetTransform().Position();
    coin.GetTransform().SetPosition({place.x, 0.25f, place.z});
  });
  // The count lives in the lambda and lasts for this one Scatter. Only the third, sixth, ninth and
  // so on keep their Detector, so 300 enemies have 100 active ones.
  field.Scatter(kEnemy, state.range(), [spawned = 0](SceneObject& enemy) mutable {
    WalkInCircles(enemy);
    enemy.FindChild("Detector")->SetActive(++spawned % 3 == 0);
  });
  // The frame callbacks hold `field` by reference. That holds because they run only in steps of
  // this same field.
  field.Scatter(kShot, state.range() / 3, [&field](SceneObject& shot) {
    Subscribe(shot);
    const auto body = shot.GetComponent<RigidBody>();
    body->SetVelocity(20.f * kForward);
    body->EveryFrame([body, &field] {
      // Shots fly on at a steady speed and would leave the strip, so they are put back at random
      // places to keep their number in play constant. They all read the same frame count, so one
      // frame in thirty carries all the jumps.
      if (Time::FrameCount() % 30 == 0) body->GetTransform().SetPosition(field.RandomPlace());
    });
  });
  field.Measure(state);
}
BENCHMARK(FrameOfBattle)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

/// 300 coins that never come to rest.
void FrameOfBouncingCoins(benchmark::State& state) {
  Field field(64);
  field.Scatter(kCoin, 300, [](SceneObject& coin) {
    const auto body = coin.GetComponent<RigidBody>();
    body->EveryFrame([body] {
      // The push comes again every 45 frames, before the coins can settle for good. All 300 get it
      // in the same frame.
      if (Time::FrameCount() % 45 == 0) body->SetVelocity(2.f * kUp);
    });
  });
  field.Measure(state);
}
BENCHMARK(FrameOfBouncingCoins)->Unit(benchmark::kMicrosecond);

/// 1,200 enemies that go up and down a winding road.
void FrameOfFollowers(benchmark::State& state) {
  // The length matches the z of the road's last point, 220.
  Field field(220);
  const auto road = field
                        .Spawn(R"(
components:
  Spline:
    _points: [{position: [0, 0, 0]}, {position: [9, 0, 70]}, {position: [0, 0, 220]}]
)")
                        ->GetComponent<Spline>();
  field.Scatter(kEnemy, 1200, [road](SceneObject& enemy) {
    const auto follower = enemy.AddComponent<SplineFollower>();
    follower->SetSpline(road);
    follower->SetFollowing(true);
    // A follower turns round at either end instead of stopping there, so all 1,200 are still
    // moving however long the benchmark runs.
    follower->OnEndReached().Subscribe(follower, [follower] { follower->SetSpeed(-1); });
    follower->OnBeginningReached().Subscribe(follower, [follower] { follower->SetSpeed(1); });
  });
  field.Measure(state);
}
BENCHMARK(FrameOfFollowers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
