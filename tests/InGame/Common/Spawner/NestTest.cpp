#include "Common/Messages.h"
#include "Engine/Spline/SplineProjector.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Common/Spawner/EnemyFactory.h"
#include "InGame/Common/Spawner/EnemySpawnerVM.h"
#include "InGame/Common/Spawner/SpawnerSkinBase.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

using testing::UnorderedElementsAreArray;

/// Real nests beside a straight road from z = 40 down to z = -10.
class NestTest : public ArenaTest {
 protected:
  static constexpr Vec3 kSkinPosition{0, 0.5f, 0};

  void SetUp() override {
    Start();
    road = SpawnRoad({0, 0, 40}, {0, 0, -10}, 5);
  }

  /// A nest of this kind on the road's side, whose skin stands a little off its middle. It plays
  /// the given bursts as its only wave.
  Ref<EnemySpawnerVM> SpawnNest(std::string_view kind, std::vector<EnemySpawnData> bursts = {}) {
    constexpr std::string_view kNest = R"(
extends: Prefabs/Field/{}
children:
  Skin: {{position: [{}, {}, {}]}}
)";
    const auto nest =
        Spawn(fmt::format(kNest, kind, kSkinPosition.x, kSkinPosition.y, kSkinPosition.z),
              {-6, 0, 20})
            ->GetComponent<EnemySpawnerVM>();
    nest->Init(model);
    model->SetWaveDatas({{.SpawnDatas = std::move(bursts)}});
    model->SetRoad(road);
    return nest;
  }

  static Transform& SkinOf(const EnemySpawnerVM& nest) {
    return nest.GetObject().GetComponentInChildren<SpawnerSkinBase>()->GetTransform();
  }

  static EnemySpawnData Zombies(int count, float duration) {
    return {.Prefab = Template::Load("BuildIn/Prefabs/Enemy/Zombie"),
            .Count = count,
            .Duration = duration};
  }

  std::shared_ptr<EnemySpawnerModel> model = std::make_shared<EnemySpawnerModel>();
  Ref<Road> road;
};

TEST_F(NestTest, ItsProjectorFollowsEachNewRoad) {
  const auto nest = SpawnNest("Nest");
  const auto projector = nest->GetObject().GetComponent<SplineProjector>();
  EXPECT_EQ(projector->GetSpline(), road->SplineComputer());
  EXPECT_NEAR(projector->Result().position.x, 0, 1e-3);
  EXPECT_NEAR(projector->Result().position.z, 20, 1e-3);

  const auto detour = SpawnRoad({-4, 0, 40}, {-4, 0, -10}, 5);
  model->SetRoad(detour);
  EXPECT_EQ(projector->GetSpline(), detour->SplineComputer());
  EXPECT_NEAR(projector->Result().position.x, -4, 1e-3);

  // Losing its road leaves it on the last one.
  model->SetRoad(nullptr);
  EXPECT_EQ(projector->GetSpline(), detour->SplineComputer());
}

TEST_F(NestTest, EveryEnemyThatANestOrABroodPutsOnTheFieldIsAnnouncedOnce) {
  std::vector<Ref<EnemyVM>> announced;
  Bus::Receive<OnEnemySpawnMessage>().Subscribe(
      scope, [&](const OnEnemySpawnMessage& message) { announced.push_back(message.Enemy); });

  SpawnNest("Nest", {Zombies(2, 1)});
  model->PlaySpawnSequence();
  const auto mother =
      Instantiate<EnemyVM>(Template::Load("BuildIn/Prefabs/Enemy/SpiderMother"), {0, 0, 36});
  const auto motherModel = std::make_shared<EnemyModel>();
  motherModel->SetRoad(road);
  mother->Init(motherModel);
  mother->SetState(EnemyStateType::WalkOnRoad);
  motherModel->Kill();
  app->Wait(2);
  // Her brood replaces her, and the nest's two have come out.
  EXPECT_GE(announced.size(), 2u + 4u);
  EXPECT_THAT(FindComponents<EnemyVM>(), UnorderedElementsAreArray(announced));

  // What the factory makes on request from the bus is nobody's to announce.
  const auto factory = Spawn("components:\n  EnemyFactory:\n")->GetComponent<EnemyFactory>();
  factory->Init();
  const size_t before = announced.size();
  Bus::Publish(CreateEnemyMessage{.EnemyPrefab = Zombies(1, 0).Prefab,
                                  .Position = {4, 0, 30},
                                  .InitState = EnemyStateType::GoToRoad,
                                  .Road = road});
  app->Step();
  EXPECT_EQ(FindComponents<EnemyVM>().size(), before + 1);
  EXPECT_EQ(announced.size(), before);
}

TEST_F(NestTest, AnEggHitDuringItsShakeShakesAfreshFromWhereItStood) {
  const auto nest = SpawnNest("Nest");
  model->SetCanAttack(true);
  Transform& skin = SkinOf(*nest);
  const auto hit = [&] { nest->GetAttackable()->TakeDamage(1, nullptr, TeamType::Player); };

  hit();
  app->Wait(0.1);
  ASSERT_NE(skin.LocalPosition(), kSkinPosition);
  hit();
  EXPECT_EQ(skin.LocalPosition(), kSkinPosition);
  app->Wait(0.1);
  EXPECT_NE(skin.LocalPosition(), kSkinPosition);
  app->Wait(0.3);
  EXPECT_EQ(skin.LocalPosition(), kSkinPosition);
}

TEST_F(NestTest, ASunkContainerStandsUpAgainWhenALaterBurstGoesOn) {
  // The last burst of the last wave ends at once, and the first goes on for two more seconds.
  const auto nest = SpawnNest("ContainerNest", {Zombies(2, 4), Zombies(1, 0)});
  model->PlaySpawnSequence();
  Transform& skin = SkinOf(*nest);
  app->Wait(1.5);
  EXPECT_NEAR(skin.LocalPosition().y, -5, 1e-3);

  app->Wait(1);
  EXPECT_EQ(skin.LocalPosition(), kSkinPosition);
}

}  // namespace
}  // namespace Ravelin::InGame
