/*
 * Tests turrets, the spots that sell them and the helper drone in a bare arena with dummies as
 * targets. The helpers create an object from its template and then call `Init` with a model, since
 * the template alone brings no game data. Most tests let time pass and compare damage, coins or
 * the objects found in the scene. Tests that try several turrets clean up and wait between rounds,
 * so that leftovers of one cannot affect the next.
 */
#include "Common/Messages.h"
#include "Engine/Effects/ParticleSystem.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Area/PurchaseAreaVM.h"
#include "InGame/Common/Drone/DroneManager.h"
#include "InGame/Common/Drone/DroneVM.h"
#include "InGame/Turret/TurretShopVM.h"
#include "InGame/Turret/TurretVM.h"
#include "Shared/Service/DroneService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/Turret/TurretShopService.h"
#include "Shared/Service/WalletService.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

class DefenceTest : public ArenaTest {
 protected:
  // A survivor placed here stands in the purchase circle of a spot at the origin.
  static constexpr Vec3 kCircle{0, 0, -2.6f};
  static constexpr int kStage = 3;

  void SetUp() override { Start(); }

  static Ref<PlayerCharacterVM> SpawnSurvivor(Vec3 position) {
    const auto survivor = Instantiate(Template::Load("Prefabs/Scene/Player"), position)
                              ->GetComponentInChildren<PlayerCharacterVM>();
    survivor->Init(std::make_shared<PlayerCharacterModel>());
    return survivor;
  }

  Ref<TurretShopVM> SpawnSpot(std::string_view fields) {
    // Doubled braces come out of the formatting as single ones, and the innermost pair takes the
    // fields. Empty fields give `TurretShopVM: {}`, which keeps the template's values.
    constexpr std::string_view kSpot =
        "{{extends: Prefabs/Turret/Spot, components: {{TurretShopVM: {{{}}}}}}}";
    return OpenSpot(Spawn(fmt::format(kSpot, fields)));
  }

  static Ref<TurretShopVM> OpenSpot(const Ref<SceneObject>& object) {
    const auto spot = object->GetComponent<TurretShopVM>();
    const auto model = std::make_shared<TurretShopModel>();
    // Stage and local id form the key under which the level is saved, so they are set before
    // `Init` and stay the same after a restart.
    model->SetStageId(kStage);
    model->SetShopSaveDataLocalId(0);
    spot->Init(model);
    return spot;
  }

  static void StartDroneManager() {
    Instantiate<DroneManager>(Template::Load("Prefabs/Scene/Drone"))->Init();
  }
};

TEST_F(DefenceTest, StandingInTheCircleBuildsATurretThatIsSaved) {
  const auto spot = SpawnSpot("");
  WalletService::I().SetCoin(spot->GetPrice());
  SpawnSurvivor(kCircle);
  app->Wait(3);
  EXPECT_EQ(FindComponents<TurretVM>().size(), 1u);
  // The coins match the price exactly, so standing on for the rest of the time cannot buy a
  // further level.
  EXPECT_EQ(WalletService::I().Coin().Value(), 0);

  Restart();
  OpenSpot(Instantiate(Template::Load("Prefabs/Turret/Spot")));
  // The level is asked for by stage and local id after the restart, so it must have outlived the
  // first run.
  EXPECT_EQ(TurretShopService::I().GetSavedUpgradeLevel(kStage, 0), 1);
}

TEST_F(DefenceTest, EqualPricesAreEachPaidAndTheLastLevelSellsNothing) {
  const auto spot = SpawnSpot(
      "_shouldUseCustomParameter: true, _customUpgradeDatas: [{_price: 10}, {_price: 10}, {_price: "
      "10}, {_price: 0}]");
  int purchases = 0;
  Bus::Receive<OnBuildTurretMessage>().Subscribe(scope, [&] { ++purchases; });
  WalletService::I().SetCoin(100);
  SpawnSurvivor(kCircle);
  app->Wait(8);
  // Three prices of 10 leave 70 of 100. The survivor never steps out, so a price equal to the
  // previous one must still be charged again.
  EXPECT_EQ(WalletService::I().Coin().Value(), 70);
  EXPECT_EQ(purchases, 3);
  // The last entry has no next level to sell, so the purchase area has to disappear.
  EXPECT_FALSE(spot->GetObject().GetComponentInChildren<PurchaseAreaVM>());
}

TEST_F(DefenceTest, EveryTurretHitsWhatIsInRangeAndNothingElse) {
  for (const std::string name : {"Gun1", "Gun2", "Gun3", "Flame1", "Flame2", "Flame3"}) {
    const auto turret = Instantiate<TurretVM>(Template::Load("Prefabs/Turret/" + name));
    turret->Init(std::make_shared<TurretModel>());
    // The near dummy is 6 units away and the far one 16, which is beyond the reach of each turret
    // tried.
    const auto near = SpawnDummy({-6, 0, 0});
    const auto far = SpawnDummy({16, 0, 0});
    app->Wait(2);
    EXPECT_GT(DamageTo(near), 0) << name;
    EXPECT_EQ(DamageTo(far), 0) << name;
    for (SceneObject* object : {&turret->GetObject(), &near->GetObject(), &far->GetObject()}) {
      Destroy(*object);
    }
    // Gives shots and flames still under way time to end before the next pair of dummies appears.
    app->Wait(2);
  }
}

/// The flame turrets' rows let a jet through one, two and six bodies, and aim it dead straight.
class PiercingTest : public DefenceTest {
 protected:
  void SetUp() override {
    // The base `SetUp` is not called, because it would start the game at once; the rows have to be
    // replaced before `Start()`.
    tables.SetRows("turret",
                   "1,1,Gun,Gun1,8,8,2,30,2,1,1,0\n"
                   "2,2,Gun,Gun2,9,12,3,30,2,1,1,0\n"
                   "3,3,Gun,Gun3,10,18,4.5,30,2,1,1,0\n"
                   "4,11,Flame,Flame1,10,3,6,14,0,1,1,0\n"
                   "5,12,Flame,Flame2,10,3,6,14,0,2,1,0\n"
                   "6,13,Flame,Flame3,10,3,6,14,0,6,1,0\n");
    Start();
  }
};

TEST_F(PiercingTest, AFlameGoesThroughAsManyBodiesAsItsRowSays) {
  // The third row allows six bodies but only five stand in line, so 5 is the most that can be
  // reached.
  const std::pair<std::string, int> cases[] = {{"Flame1", 1}, {"Flame2", 2}, {"Flame3", 5}};
  for (const auto& [name, reached] : cases) {
    const auto turret = Instantiate<TurretVM>(Template::Load("Prefabs/Turret/" + name));
    turret->Init(std::make_shared<TurretModel>());
    std::vector<Ref<Attackable>> queue;
    for (const float x : {-2.5f, -3.5f, -4.5f, -5.5f, -6.5f})
      queue.push_back(SpawnDummy({x, 0, 0}));
    app->Wait(2);
    // Counts bodies with any damage at all, since the test is about how far the jet gets and not
    // how hard it hits.
    EXPECT_EQ(std::ranges::count_if(queue, [](const auto& dummy) { return DamageTo(dummy) > 0; }),
              reached)
        << name;
    Destroy(turret->GetObject());
    for (const auto& dummy : queue)
      Destroy(dummy->GetObject());
    app->Wait(2);
  }
}

TEST_F(DefenceTest, AFlameTurretBurnsSteadilyForAsLongAsItHasSomeoneToBurn) {
  for (const std::string name : {"Flame1", "Flame2", "Flame3"}) {
    const auto model = std::make_shared<TurretModel>();
    const auto turret = Instantiate<TurretVM>(Template::Load("Prefabs/Turret/" + name));
    turret->Init(model);
    // Set after `Init`, once the model has its weapon.
    model->Weapon->SetFireRate(0.5f);  // The flame must not die down between the jets.
    const auto flame = turret->GetObject().FindDescendant("Jet")->GetComponent<ParticleSystem>();
    app->Wait(1);
    EXPECT_FALSE(flame->IsPlaying()) << name;

    const auto dummy = SpawnDummy({-4, 0, 0});
    int litSteps = 0;
    for (int step = 0; step < 30; ++step) {
      app->Wait(0.1);
      // Thirty samples, 0.1 seconds apart, each have to find the flame lit. Even the first counts,
      // so it must start within a tenth of a second.
      litSteps += flame->IsPlaying();
    }
    EXPECT_EQ(litSteps, 30) << name;
    dummy->Kill();
    app->Wait(1);  // For the last flames to burn out.
    EXPECT_FALSE(flame->IsPlaying()) << name;
    Destroy(turret->GetObject());
    app->Wait(1);
  }
}

TEST_F(DefenceTest, BoostsNeverAddUp) {
  const auto model = std::make_shared<TurretModel>();
  Instantiate<TurretVM>(Template::Load("Prefabs/Turret/Gun1"))->Init(model);
  const float plain = model->Weapon->ProjectileDamage();
  auto& boost = *StatusUpgradeRewardService::I().GetStatusUpgradeRewardTypeData(
      StatusUpgradeRewardType::TurretDamageUp);
  // With a rate of 1 the boosted and plain damage would be equal and the loop would pass without
  // proving anything.
  ASSERT_GT(boost.ActiveRate(), 1);
  // Switching on a second time shows that the boost works from the plain damage. With 10 and a
  // rate of 1.5, the values must be 15, 10 and 15 again, not 22.5.
  for (const bool isOn : {true, false, true}) {
    boost.SetIsActive(isOn);
    EXPECT_FLOAT_EQ(model->Weapon->ProjectileDamage(), isOn ? plain * boost.ActiveRate() : plain);
  }
}

TEST_F(DefenceTest, ARentedDroneLeavesUnlessItWasBoughtMeanwhile) {
  StartDroneManager();
  DroneService::I().ActivateDroneWithEndTime(5);
  app->Wait(3);
  EXPECT_TRUE(FindComponent<DroneVM>());
  // Seven seconds in, the five-second rental is over.
  app->Wait(4);
  EXPECT_FALSE(FindComponent<DroneVM>());

  DroneService::I().ActivateDroneWithEndTime(5);
  DroneService::I().ActivateDrone();
  app->Wait(7);
  // Bought during the rental, the drone must neither leave when the time runs out nor be joined by
  // a second one.
  EXPECT_EQ(FindComponents<DroneVM>().size(), 1u);
}

TEST_F(DefenceTest, TheDroneClosesInOnTheSurvivorsTargetAndFiresAtIt) {
  const auto model = std::make_shared<DroneModel>();
  model->SetSummoner(SpawnSurvivor({}));
  model->SetMoveSpeed(6);
  model->SetAttackRange(7);
  // The drone starts 16 units from the dummy with a range of 7, so it has to fly about 9. At speed
  // 6 that takes 1.5 seconds, so it cannot fire after one second but has had time to by five.
  Instantiate<DroneVM>(Template::Load("BuildIn/Prefabs/Drone/Drone"), Vec3(0, 0, -12))->Init(model);
  const auto dummy = SpawnDummy({0, 0, 4});
  int hits = 0;
  dummy->OnDamageTaken.Subscribe(scope, [&](const Ref<SceneObject>& causer) {
    // The survivor may hit the dummy as well, so only damage caused by a drone counts. The causer
    // can be null.
    if (causer && causer->GetComponent<DroneVM>()) ++hits;
  });
  app->Wait(1);
  EXPECT_FALSE(model->Weapon->IsFiring().Value());
  app->Wait(4);
  EXPECT_GT(hits, 0);
  EXPECT_EQ(model->Weapon->Target(), dummy);

  dummy->Kill();
  app->Wait(0.1);
  // A target's death must end the attack within a tenth of a second, and the drone goes back to
  // following.
  EXPECT_EQ(model->StateMachine.CurrentType(), DroneStateType::Follow);
  EXPECT_FALSE(model->Weapon->IsFiring().Value());
}

}  // namespace
}  // namespace Ravelin::InGame
