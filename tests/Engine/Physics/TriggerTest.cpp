/*
 * Checks trigger events, overlap and sweep queries, and the Separate function that measures the
 * gap between two shapes. Place spawns an object and subscribes loggers to its enter and exit
 * events; EventsOfSteps runs fixed steps and hands over what they logged, so an expectation covers
 * the time since the call before it. Order counts in these lists: within a pair, the object placed
 * first is told first. The crowd test keeps a set of touching pairs instead and compares it with
 * what Separate says of the same shapes.
 */
#include <set>

#include "Engine/Physics/Queries.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/Separation.h"
#include "Engine/Physics/TriggerEvents.h"
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Two of these at one spot raise nothing, because their shared layer does not collide with itself;
// with kEnemy they do.
constexpr auto kSensor = "{layer: PlayerSensor, components: {SphereCollider: {_isTrigger: true}}}";
constexpr auto kEnemy = "{layer: Enemy, components: {CharacterController: {}}}";
// Only 0.02 thick along x, so a shot that was tested just at the end of its step would jump over
// it.
constexpr auto kThinEnemy = "{layer: Enemy, components: {BoxCollider: {_size: [0.02, 2, 2]}}}";
constexpr auto kShot = R"(
layer: PlayerShot
components:
  SphereCollider: {_isTrigger: true, _radius: 0.05}
  RigidBody: {_useGravity: false}
)";

class TriggerTest : public EngineTest {
 protected:
  /// Makes an object whose events are logged as "name+other" and "name-other".
  Ref<SceneObject> Place(const std::string& name, std::string_view yaml, Vec3 position = {}) {
    const Ref<SceneObject> object = Spawn(yaml);
    object->SetName(name);
    object->GetTransform().SetPosition(position);
    // The prefix is copied into the handler, since the name may be a temporary that is gone when
    // Place returns, while the subscription lasts as long as scope.
    const auto logAs = [this](std::string prefix) {
      return [this, prefix](const Ref<Collider>& other) {
        _log.push_back(prefix + other->GetObject().Name());
      };
    };
    OnTriggerEnter(*object).Subscribe(scope, logAs(name + "+"));
    OnTriggerExit(*object).Subscribe(scope, logAs(name + "-"));
    return object;
  }

  // The exchange empties the log as it returns it. A call whose result is dropped therefore serves
  // to forget the events so far.
  std::vector<std::string> EventsOfSteps(int steps = 1) {
    Step(steps, Time::kFixedStep);
    return std::exchange(_log, {});
  }

 private:
  std::vector<std::string> _log;
};

TEST_F(TriggerTest, FiresOnceOnBothObjectsForSpawnTeleportAndRescale) {
  const auto sensor = Place("s", kSensor);
  const auto enemy = Place("e", kEnemy);
  // Three steps but one enter for each side: staying in touch is not reported again.
  EXPECT_THAT(EventsOfSteps(3), ElementsAre("s+e", "e+s"));

  enemy->GetTransform().SetPosition({0.2f, 0, 0});
  EXPECT_THAT(EventsOfSteps(), IsEmpty());
  enemy->GetTransform().SetPosition({30, 0, 0});
  EXPECT_THAT(EventsOfSteps(), ElementsAre("s-e", "e-s"));
  // Here neither object changes its position; the sensor grows until it reaches the enemy at x =
  // 30.
  sensor->GetTransform().SetLocalScale({60, 2, 60});
  EXPECT_THAT(EventsOfSteps(), ElementsAre("s+e", "e+s"));
}

TEST_F(TriggerTest, VanishingRaisesNoExitAndComingBackEntersAfresh) {
  const auto sensor = Place("s", kSensor);
  const auto enemy = Place("e", kEnemy);
  EventsOfSteps();

  // Off and on again between two steps still counts as leaving: the pair is forgotten without an
  // exit and enters anew.
  enemy->SetActive(false);
  enemy->SetActive(true);
  EXPECT_THAT(EventsOfSteps(), ElementsAre("s+e", "e+s"));

  enemy->GetComponent<Collider>()->SetEnabled(false);
  // The sensor is moved so that its contacts are worked out again, and still no exit comes for the
  // disabled collider.
  sensor->GetTransform().SetPosition({0.1f, 0, 0});
  EXPECT_THAT(EventsOfSteps(), IsEmpty());

  const auto successor = Place("f", kEnemy);
  EXPECT_THAT(EventsOfSteps(), ElementsAre("s+f", "f+s"));
  Destroy(successor);
  EventsOfSteps();
  // Moving away from where the destroyed object was must not raise an exit for it.
  sensor->GetTransform().SetPosition({9, 0, 0});
  EXPECT_THAT(EventsOfSteps(2), IsEmpty());
}

TEST_F(TriggerTest, OnlyCollidingLayersWithATriggerMakePairs) {
  Place("s", kSensor);
  Place("wall", "{components: {BoxCollider: {}}}");
  const auto other = Place("o", kSensor);
  EXPECT_THAT(EventsOfSteps(), IsEmpty());

  // A change of layer alone, with no move, has to make the pair at the next step.
  other->SetLayer(Layer::Named("Nest"));
  EXPECT_THAT(EventsOfSteps(), ElementsAre("s+o", "o+s"));
}

TEST_F(TriggerTest, AnUnknownLayerInTheMatrixIsAContentError) {
  // The unknown name stands on the third line of this text, which is the line the message has to
  // give.
  Write("Layers.yaml", "layers: {Default: 0}\ncollisions:\n  Ghost: [Default]\n");
  EXPECT_THAT([&] { Spawn("{components: {BoxCollider: {}}}"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("Layers.yaml:3")));
}

TEST_F(TriggerTest, ACallbackMayDestroyDeactivateAndSpawn) {
  const auto sensor = Place("s", kSensor);
  const auto first = Place("a", kEnemy);
  const auto second = Place("b", kEnemy);
  Place("c", kEnemy);
  // Place subscribed its logger first, so "s+a" is noted before this runs. Take(1) keeps the later
  // enter of "c" from running it again.
  OnTriggerEnter(*sensor).Take(1).Subscribe(sensor, [&] {
    Destroy(first);
    Destroy(sensor);
    second->SetActive(false);
    for (int i = 0; i < 100; ++i) {
      Instantiate(first, {0, 0, 0});
    }
    // Of the 104 objects only "b" is missing: deactivation works at once, whereas the two
    // destroyed objects still count until later.
    EXPECT_EQ(Physics::OverlapSphere({}, 1).size(), 103u);
  });

  // The pair with "b" is dropped though it was found in the same step, while the doomed sensor
  // still hears of "c". The copies spawned in the callback come too late to meet it.
  EXPECT_THAT(EventsOfSteps(3), ElementsAre("s+a", "a+s", "s+c", "c+s"));
}

TEST_F(TriggerTest, AFastShotHitsThinThingsInTheirOrderAlongItsPath) {
  Place("far", kThinEnemy, {7, 0, 0});
  Place("near", kThinEnemy, {3, 0, 0});
  // Its near side is at z = 0.2 and the shot reaches to z = 0.05, so the path misses it by 0.15.
  Place("aside", kThinEnemy, {5, 0, 1.2f});
  Place("s", kShot)->GetComponent<RigidBody>()->AddImpulse({500, 0, 0});

  // Enters follow the path, nearest first, although "far" was placed before "near".
  EXPECT_THAT(EventsOfSteps(), ElementsAre("near+s", "s+near", "far+s", "s+far"));
  EXPECT_THAT(EventsOfSteps(2), ElementsAre("far-s", "s-far", "near-s", "s-near"));
}

TEST_F(TriggerTest, AShotStoppedByItsHitStaysAtThePointOfImpact) {
  Place("e", kThinEnemy, {3, 0, 0});
  const auto shot = Place("s", kShot);
  const auto body = shot->GetComponent<RigidBody>();
  // Made kinematic inside the callback, the body must not be carried on to the end of the step's
  // path.
  OnTriggerEnter(*shot).Subscribe(shot, [&] { body->SetKinematic(true); });
  body->AddImpulse({500, 0, 0});

  EventsOfSteps(5);
  // The box's near face is at 3 - 0.01 = 2.99, and the shot's radius of 0.05 leaves its centre at
  // 2.94.
  EXPECT_THAT(shot->GetTransform().Position(), IsAt({2.94f, 0, 0}));
}

TEST_F(TriggerTest, MovePositionIsSweptButATeleportIsNot) {
  Place("e", kThinEnemy, {3, 0, 0});
  const auto shot = Place("s", kShot);
  const auto body = shot->GetComponent<RigidBody>();
  for (const bool isKinematic : {false, true}) {
    body->SetKinematic(isKinematic);
    EventsOfSteps(50);
    // The way from 0 to 9 crosses the box at 3, so an enter and an exit are both due, for a
    // dynamic and for a kinematic body.
    body->MovePosition({9, 0, 0});
    EXPECT_THAT(EventsOfSteps(2), ElementsAre("e+s", "s+e", "e-s", "s-e"));
    // The way back crosses the same box, but setting the transform is a jump, so nothing is
    // touched.
    shot->GetTransform().SetPosition({0, 0, 0});
    EXPECT_THAT(EventsOfSteps(2), IsEmpty());
  }
}

TEST_F(TriggerTest, QueriesAnswerNearestFirstAndSeeTheLatestMoves) {
  const auto far = Place("far", kEnemy, {3, 0, 0})->GetComponent<Collider>();
  const auto near = Place("near", kSensor, {50, 0, 0})->GetComponent<Collider>();
  // Its centre is about 3.96 from the origin, outside the sphere of radius 3 but inside the square
  // around it, so a query that compared bounds alone would return it.
  Place("corner", kEnemy, {2.8f, 0, 2.8f});
  EventsOfSteps();
  // No step follows before the queries, which must therefore pick up the move themselves.
  near->GetTransform().SetPosition({1, 0, 0});

  EXPECT_THAT(Physics::OverlapSphere({}, 3), ElementsAre(near, far));
  EXPECT_THAT(Physics::OverlapSphere({}, 3, LayerMask::Of(Layer::Named("Enemy"))),
              ElementsAre(far));

  const auto hits = Physics::SweepSphere({10, 0, 0}, {0, 0, 0}, 0.5f);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, far);
  // From x = 10 to the enemy at 3 is 7, less the swept radius of 0.5 and 0.5 for the enemy's own:
  // 6. Nearest means nearest to the start of the sweep, so "far" leads here.
  EXPECT_NEAR(hits[0].distance, 6, 1e-3);
  EXPECT_EQ(hits[1].collider, near);
}

// Covers the grid: its cell borders, its wrapping round, large volumes and reused slots.
TEST_F(TriggerTest, EventsInAChurningCrowdAgreeWithTestingEveryPair) {
  const auto range = [](float limit) { return Random::Game().Range(-limit, limit); };
  const auto scatter = [&](SceneObject& object) {
    // About 15 in 100 land 128 away along x, and about 5 in 100 get a scale of 8; the others are
    // scaled from 0.5 to 2.5.
    const float farAway = range(1) > 0.7f ? 128 : 0;
    object.GetTransform().SetLocalPose({range(12) + farAway, range(1), range(12)},
                                       Euler({range(180), range(180), 0}),
                                       Vec3(range(1) > 0.9f ? 8 : 1.5f + range(1)));
  };
  std::vector<Ref<SceneObject>> sensors;
  std::vector<Ref<SceneObject>> enemies;
  std::set<std::pair<const SceneObject*, const SceneObject*>> touching;
  for (int i = 0; i < 60; ++i) {
    enemies.push_back(Spawn(i % 2 ? kEnemy : kThinEnemy));
    // The plain pointer is captured by value, because the vector may move its elements as it
    // grows.
    const SceneObject* sensor = sensors.emplace_back(Spawn(kSensor)).Get();
    OnTriggerEnter(*sensors[i]).Subscribe(scope, [&, sensor](const Ref<Collider>& other) {
      // The insertion fails on a second enter without an exit between; the erasing below fails on
      // an exit that had no enter.
      EXPECT_TRUE(touching.emplace(sensor, &other->GetObject()).second);
    });
    OnTriggerExit(*sensors[i]).Subscribe(scope, [&, sensor](const Ref<Collider>& other) {
      EXPECT_TRUE(touching.erase({sensor, &other->GetObject()}));
    });
  }

  for (int round = 0; round < 40; ++round) {
    for (size_t i = 0; i < sensors.size(); ++i) {
      if (range(1) > 0) scatter(*sensors[i]);
      if (range(1) > 0) scatter(*enemies[i]);
      if (range(1) < 0.8f) continue;
      enemies[i]->SetActive(!enemies[i]->IsActiveSelf());
      // Switching an enemy off raises no exit, so its pairs are taken out by hand. When it is
      // switched on there are none left to remove.
      std::erase_if(touching, [&](const auto& pair) { return pair.second == enemies[i].Get(); });
    }
    EventsOfSteps();
    for (const auto& sensor : sensors) {
      for (const auto& enemy : enemies) {
        const float gap = Separate(sensor->GetComponent<Collider>()->WorldShape(),
                                   enemy->GetComponent<Collider>()->WorldShape())
                              .gap;
        // So close to touching, rounding may decide either way, so these pairs are not judged.
        if (std::abs(gap) < 1e-3f) continue;
        ASSERT_EQ(touching.contains({sensor.Get(), enemy.Get()}), gap < 0 && enemy->IsActiveSelf());
      }
    }
  }
}

TEST(SeparationTest, MeasuresTheGapBetweenAnyTwoShapes) {
  using Physics::Shape;
  // The last argument is half the size: this cube reaches from -1 to 1.
  const Shape cube = Shape::Box({}, {}, Vec3(1));
  // The 1 is half the length of the core line without the caps, so the pole ends at y = 1.5 and a
  // ball of radius 1 at y = 3 is 0.5 away.
  const Shape pole = Shape::Capsule({}, {}, 1, 0.5f);
  const float root2 = std::sqrt(2.f);
  const struct {
    const char* name;
    Shape a, b;
    float gap;
  } cases[] = {
      {"ball above a cap", Shape::Sphere({0, 3, 0}, 1), pole, 0.5f},
      {"parallel capsules", pole.Moved({0.8f, 1.5f, 0}), pole, -0.2f},
      {"crossed capsules", Shape::Capsule({2, 0.5f, 1}, Euler({90, 0, 0}), 3, 0.5f), pole, 1},
      {"ball off an edge", Shape::Sphere({2, 0, 2}, 1), cube, root2 - 1},
      {"capsule across an edge", Shape::Capsule({3, 1, 0}, Euler({0, 0, 45}), 4, 0.5f), cube,
       root2 - 0.5f},
      {"ball inside", Shape::Sphere({0.75f, 0, 0}, 0.1f), cube, -0.35f},
      {"turned box", Shape::Box({3, 0, 0}, Yaw(45), Vec3(1)), cube, 2 - root2},
      {"boxes edge to edge", Shape::Box({3, 0, 0}, Yaw(45), Vec3(1)),
       Shape::Box({}, Euler({0, 0, 45}), Vec3(1)), 3 - 2 * root2},
  };
  for (const auto& [name, a, b, gap] : cases) {
    EXPECT_NEAR(Separate(a, b).gap, gap, 1e-3) << name;
    // Swapping the shapes must not change the gap, whichever kind comes first.
    EXPECT_NEAR(Separate(b, a).gap, gap, 1e-3) << name;
  }
}

}  // namespace
}  // namespace Engine
