/*
 * Checks single allies fighting and walking a road, and a crew that meets at a camp and returns.
 * The road is set on the model before Init, and tests then let game time pass and look at
 * positions, health and whether the ally still exists.
 */
#include "Common/Messages.h"
#include "InGame/Character/Ally/AllyVM.h"
#include "InGame/Common/FieldAlly/FieldAllyManager.h"
#include "InGame/Common/Road/Road.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

class AllyTest : public ArenaTest {
 protected:
  void SetUp() override { Start(); }

  static Ref<AllyVM> SpawnAlly(Vec3 position, Ref<Road> road = nullptr) {
    const auto ally = Instantiate<AllyVM>(Template::Load("Prefabs/Ally/Base"), position);
    const auto model = std::make_shared<AllyModel>();
    model->SetRoad(road);
    ally->Init(model);
    return ally;
  }
};

TEST_F(AllyTest, OutlivesOnlyAContactThatKills) {
  const struct {
    const char* body;
    // Contact takes 30 health from a Humanoid: 50 leaves 20 and the ally is lost, 30 leaves 0 and
    // it lives. A Prop loses nothing, and the ally is lost.
    float health;
    float healthLeft;
  } kCases[] = {{"Humanoid", 50, 20}, {"Humanoid", 30, 0}, {"Prop", 10, 10}};
  constexpr std::string_view kFoe = R"(
layer: Enemy
components:
  CapsuleCollider: {{_center: [0, 1, 0]}}
  Attackable: {{_team: Enemy, _bodyType: {}, _health: {}}}
)";
  for (const auto& [body, health, healthLeft] : kCases) {
    const Ref<SceneObject> foe = Spawn(fmt::format(kFoe, body, health));
    const Ref<AllyVM> ally = SpawnAlly({});
    app->Wait(3);
    EXPECT_EQ(foe->GetComponent<Attackable>()->Health().Value(), healthLeft);
    EXPECT_EQ(static_cast<bool>(ally), healthLeft == 0);
    // Both are removed and a frame passes, so the next ally at the origin meets its own foe alone.
    Destroy(foe);
    if (ally) Destroy(ally->GetObject());
    app->Step();
  }
}

TEST_F(AllyTest, JoinsTheRoadHaltsOnRequestAndVanishesAtItsEnd) {
  const Ref<AllyVM> ally = SpawnAlly({6, 0, 2}, SpawnRoad({0, 0, 0}, {0, 0, 20}, 4));
  ally->SetState(AllyStateType::GoToRoad);
  app->Wait(3);
  Bus::Publish(PauseMovingRequest{});
  // Read before another frame runs, so the ally must not move at all after the request.
  const Vec3 halt = ally->GetTransform().Position();
  // The road is 4 wide around x 0, so the ally, which began at x 6, has walked onto it.
  EXPECT_LE(std::abs(halt.x), 2);
  EXPECT_GT(halt.z, 4);
  app->Wait(1);
  EXPECT_EQ(ally->GetTransform().Position(), halt);
  Bus::Publish(ResumeMovingRequest{});
  app->Wait(5);
  EXPECT_FALSE(ally);
}

TEST_F(AllyTest, ACrewMeetsTheCampAndGoesBackToItsFirstPlaces) {
  const auto crew = Instantiate<FieldAllyManager>(Template::Load("Prefabs/Ally/Crew"));
  // Collected before Init, since a search afterwards finds none of them.
  const auto allies = FindComponents<AllyVM>();
  const Transform& walker = allies.at(0)->GetTransform();
  const Vec3 home = walker.Position();
  crew->Init(std::make_shared<FieldAllyManagerModel>());
  EXPECT_FALSE(FindComponent<AllyVM>());

  crew->SpawnAllies();
  // The crew must be able to spawn again after losing a member. The first ally's transform is used
  // to the end, so that ally has to be kept, not replaced.
  allies.at(1)->GetAttackable()->Kill();
  app->Wait(3);
  crew->SpawnAllies();
  crew->PlayAlliesEnteringAnimation({});
  EXPECT_TRUE(app->WaitUntil([&] { return Length(walker.Position()) < 2; }, 10));
  app->Wait(10);
  EXPECT_LT(Distance(walker.Position(), home), 0.11f);
}

}  // namespace
}  // namespace Ravelin::InGame
