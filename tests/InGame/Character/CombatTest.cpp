/*
 * Lets real enemies, survivor and camp act out short fights in a running arena, and checks the
 * outcome from outside. SetUp starts the arena and lays a road, which SpawnEnemy then hands to
 * each new enemy model, so the road must exist before the first spawn. A test places its foes in a
 * chosen state, lets time pass with waits or steps, and then reads states, positions, damage,
 * coins and the components still in the scene. Wallet, weapon and status are reached through
 * shared services, so some tests set those first.
 */
#include "Engine/Render/MeshRenderer.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Character/Skin/EnemySkinView.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Collectible/Coin.h"
#include "InGame/Common/Detector/EnemyDetectorVM.h"
#include "InGame/Common/Detector/EnemyLocatorModel.h"
#include "InGame/Common/Road/Road.h"
#include "InGame/Weapon/WeaponVM.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

using enum EnemyStateType;

/// The real survivor and the real enemies, on a straight road from z = 30 down to z = -10.
class CombatTest : public ArenaTest {
 protected:
  // Pairs the enemy in the scene with its model. The model is shared, so it can still be read when
  // the actor has been removed and its reference has gone null.
  struct Foe {
    Ref<EnemyVM> actor;
    std::shared_ptr<EnemyModel> model;

    // Needs a live actor, whereas IsDefeated asks the model and still answers after the actor is
    // gone.
    Vec3 Position() const { return actor->GetTransform().Position(); }
    bool IsDefeated() const { return model->IsDefeated().Value(); }
  };

  void SetUp() override {
    Start();
    road = SpawnRoad({0, 0, 30}, {0, 0, -10}, 4);
  }

  // The model gets its road before Init, and the state is set after it, so a foe that starts in
  // WalkOnRoad already has a road to follow. The road is the one held at the time of the call: a
  // test that wants another must replace it first.
  Foe SpawnEnemy(std::string_view kind, Vec3 position, EnemyStateType state) const {
    const Template prefab = Template::Load(fmt::format("BuildIn/Prefabs/Enemy/{}", kind));
    const Foe foe{Instantiate<EnemyVM>(prefab, position), std::make_shared<EnemyModel>()};
    foe.model->SetRoad(road);
    foe.actor->Init(foe.model);
    foe.actor->SetState(state);
    return foe;
  }

  static Ref<PlayerCharacterVM> SpawnSurvivor(Vec3 position) {
    const auto survivor = Instantiate(Template::Load("Prefabs/Scene/Player"), position)
                              ->GetComponentInChildren<PlayerCharacterVM>();
    survivor->Init(std::make_shared<PlayerCharacterModel>());
    return survivor;
  }

  /// Someone to chase, who does not shoot back.
  Ref<Attackable> SpawnBait(Vec3 position) {
    const auto bait = Spawn(R"(
layer: Player
components:
  CapsuleCollider: {_radius: 0.45, _center: [0, 1, 0]}
  Attackable: {_team: Player, _bodyType: Humanoid}
)",
                            position)
                          ->GetComponent<Attackable>();
    // The maximum comes first, because the scale of 1 fills health up to whatever the maximum is
    // then.
    bait->SetMaxHealth(kDummyHealth);
    bait->SetHealthWithScale(1);
    return bait;
  }

  static Ref<BaseCampVM> SpawnCamp() {
    const auto camp = Instantiate<BaseCampVM>(Template::Load("Prefabs/Scene/BaseCamp"));
    camp->Init(std::make_shared<BaseCampModel>());
    return camp;
  }

  static int Coins() { return WalletService::I().Coin().Value(); }

  /// Walks from coin to coin, and gives the last of them time to arrive.
  void GatherLoot(PlayerCharacterVM& survivor) {
    // The list is taken once, but coins are collected during the waits in the loop, so a reference
    // may be null by its turn.
    for (const Ref<Coin>& coin : FindComponents<Coin>()) {
      if (!coin) continue;
      survivor.Teleport(Flat(coin->GetTransform().Position()), {});
      app->Wait(0.1);
    }
    app->Wait(2);
  }

  Ref<Road> road;
};

/// The parameter is a weapon's id.
class EveryWeaponTest : public CombatTest, public testing::WithParamInterface<int> {};

TEST_P(EveryWeaponTest, KillsEveryKindOfEnemyAndTheCoinsAreSaved) {
  constexpr const char* kKinds[] = {
      "Zombie", "Runner", "Spider",       "SoldierZombie", "Digger",   "Octopus",    "Saucer",
      "Alien",  "Brute",  "SpiderMother", "Spiderling",    "BossFarm", "BossDesert", "BossFrozen"};
  const auto survivor = SpawnSurvivor({});
  // The survivor has to outlast fourteen fights in a row, and the field blocks the damage it would
  // take.
  survivor->GetAttackable()->SetHasForceField(true);
  WeaponService::I().RentWeapon(GetParam());
  WalletService::I().SetCoin(0);

  for (const std::string_view kind : kKinds) {
    SCOPED_TRACE(kind);
    const int before = Coins();
    survivor->Teleport({}, {});
    const Foe foe = SpawnEnemy(kind, {1, 0, 4}, Idle);
    ASSERT_TRUE(foe.model->EnemyData().Value());
    // No boss needs all of its health to show that it can be hit.
    foe.actor->GetAttackable()->SetHealth(60);
    // Waiting for no enemies at all, not just for this foe, includes the brood that a SpiderMother
    // leaves and gives the next kind an empty arena.
    ASSERT_TRUE(app->WaitUntil([] { return FindComponents<EnemyVM>().empty(); }, 40));
    GatherLoot(*survivor);
    // A Spiderling must leave the wallet as it was; the other thirteen kinds must add to it.
    EXPECT_EQ(Coins() > before, kind != "Spiderling");
    EXPECT_THAT(FindComponents<Coin>(), testing::IsEmpty());
  }

  const int earned = Coins();
  // The wallet is read again after a restart, so only coins that were saved can match.
  Restart();
  EXPECT_EQ(Coins(), earned);
}

// Range leaves out its end, so the ids run from 1 to TG + 1.
INSTANTIATE_TEST_SUITE_P(Combat, EveryWeaponTest,
                         testing::Range(1, static_cast<int>(WeaponType::TG) + 2));

TEST_F(CombatTest, AChaserOfAnySizeHurtsOnceAndDiesWithoutReward) {
  const auto victim = SpawnBait({});
  for (const char* kind : {"Zombie", "Octopus", "Brute"}) {
    // Health is refilled for each kind, so that the damage measured below is the work of one foe
    // alone.
    victim->SetHealthWithScale(1);
    const Foe foe = SpawnEnemy(kind, {0, 0, 2.4f}, Idle);
    // The foe disappears by itself after its attack. Equal damage then shows that it struck
    // exactly once, and the empty coin list that this end pays nothing.
    ASSERT_TRUE(app->WaitUntil([&] { return !foe.actor; }, 10)) << kind;
    EXPECT_EQ(DamageTo(victim), foe.model->PlayerHitDamage()) << kind;
  }
  EXPECT_THAT(FindComponents<Coin>(), testing::IsEmpty());
}

TEST_F(CombatTest, ACorpseObeysNothing) {
  const Foe foe = SpawnEnemy("Zombie", {0, 0, 20}, WalkOnRoad);
  app->Wait(1);
  foe.model->Kill();
  const Vec3 grave = foe.Position();

  // Three temptations follow the death: a request to return, a direct change of state, and bait 2
  // units away. The corpse must keep both its state None and its exact position.
  foe.model->RequestReturnToInitPosition();
  foe.actor->SetState(GoToRoad);
  SpawnBait(grave + Vec3{2, 0, 0});
  app->Wait(0.5);
  EXPECT_EQ(foe.actor->GetState(), None);
  EXPECT_EQ(foe.Position(), grave);
}

TEST_F(CombatTest, AnEnemyShotAtAGateGoesForTheShooter) {
  const auto gate = SpawnCamp();
  const auto shooter = SpawnBait({12, 0, 20});
  const Foe foe = SpawnEnemy("Zombie", {0, 0, 20}, AttackGate);
  foe.model->SetChaseTarget(gate->GetTransform());

  // One point of damage is enough, because it names the shooter as its source. The enemy must then
  // leave the gate it was set to attack and reach someone 12 units to the side.
  foe.actor->GetAttackable()->TakeDamage(1, shooter->GetObject(), TeamType::Player);
  EXPECT_TRUE(app->WaitUntil([&] { return DamageTo(shooter) > 0; }, 10));
}

TEST_F(CombatTest, LongFramesDoNotKeepARunnerFromTheRoad) {
  for (const float x : {5.f, 5.1f, 5.2f}) {
    const Foe foe = SpawnEnemy("Runner", {x, 0, 28}, GoToRoad);
    // Forty steps of 0.1 s make 4 s of coarse movement, in which one step can carry a runner past
    // the place where it joins the road. The three starting offsets shift where those steps fall.
    for (int frame = 0; frame < 40; ++frame) {
      app->Running().Step(0.1);
    }
    EXPECT_EQ(foe.actor->GetState(), WalkOnRoad) << x;
  }
}

TEST_F(CombatTest, TheEndOfTheRoadDefeatsAnEnemyWithoutADeath) {
  const Foe foe = SpawnEnemy("SpiderMother", {0, 0, -8}, WalkOnRoad);
  // Any death fails the test at once. A SpiderMother also makes a good subject because her death
  // would leave spiderlings, which the last check would find.
  foe.model->OnDied.Subscribe(scope, [] { ADD_FAILURE(); });
  app->Wait(3);
  EXPECT_TRUE(foe.IsDefeated());
  EXPECT_THAT(FindComponents<EnemyVM>(), testing::IsEmpty());
}

TEST_F(CombatTest, AMothersBroodWalksHerRoad) {
  SpawnEnemy("SpiderMother", {0, 0, 28}, WalkOnRoad).model->Kill();
  app->Wait(2);
  const auto brood = FindComponents<EnemyVM>();
  EXPECT_GE(brood.size(), 4u);
  for (const auto& spiderling : brood) {
    // The mother was killed, so she must be gone by now as well: a corpse would report None here.
    EXPECT_EQ(spiderling->GetState(), WalkOnRoad);
  }
}

TEST_F(CombatTest, ShootersHurtTheCampFromAfarButOnlyWithinTheirRange) {
  const auto camp = SpawnCamp()->GetAttackable();
  // The longer road replaces the one from SetUp before any foe is spawned, so that each starts 80
  // units out, beyond its weapon's range.
  road = SpawnRoad({0, 0, 80}, {0, 0, -10}, 4);
  for (const char* kind : {"SoldierZombie", "Saucer", "BossFrozen"}) {
    SCOPED_TRACE(kind);
    camp->SetHealthWithScale(1);
    const Foe foe = SpawnEnemy(kind, {0, 0, 80}, WalkOnRoad);
    float firstShot = 0;
    // First ends the subscription after one shot, so later shots from nearer by cannot overwrite
    // the position.
    foe.actor->GetWeapon()->OnFire.First().Subscribe(
        scope, [&](const auto&) { firstShot = foe.Position().z; });
    const float range = foe.model->Weapon->ProjectileDistance().Value();
    ASSERT_LT(range, 80);
    ASSERT_TRUE(app->WaitUntil([&] { return camp->HealthRate() < 1; }, 120));
    EXPECT_LE(firstShot, range + 0.5f);
    EXPECT_GT(foe.Position().z, 6);
    foe.actor->Remove();
    // Shots still in the air get time to end before the camp is healed for the next kind.
    app->Wait(3);
  }
}

TEST_F(CombatTest, ADiggerTravelsShieldedUnderTheGroundUnlessItIsKilledOnTheWay) {
  Instantiate(Template::Load("Prefabs/Field/WarpPoint"), {0, 0, 24});
  const Foe lucky = SpawnEnemy("Digger", {0, 0, 26}, WalkOnRoad);
  const Foe doomed = SpawnEnemy("Digger", {0, 0, 26}, WalkOnRoad);
  // The skin sinks below the ground, so its height is negated to give a positive depth.
  const auto depth = [&] { return -lucky.actor->Skin()->GetTransform().Position().y; };
  ASSERT_TRUE(app->WaitUntil([&] { return lucky.Position().z < 21; }));
  EXPECT_FALSE(lucky.actor->GetAttackable()->CanTakeDamage(TeamType::Player));
  EXPECT_GT(depth(), 2);

  // Kill works on a digger under the ground even though its shield turns damage away. The body
  // must stay where it died instead of finishing the journey.
  doomed.model->Kill();
  const Vec3 grave = doomed.Position();
  app->Wait(0.5);
  EXPECT_EQ(doomed.Position(), grave);

  ASSERT_TRUE(app->WaitUntil([&] { return lucky.actor->GetState() == WalkOnRoad; }));
  // The way under the ground ends about 11 units past the warp point: 24 - 11 = 13.
  EXPECT_NEAR(lucky.Position().z, 13, 0.5);
  EXPECT_NEAR(depth(), 0, 0.01);
  EXPECT_TRUE(lucky.actor->GetAttackable()->CanTakeDamage(TeamType::Player));
  EXPECT_FALSE(doomed.actor);
}

TEST_F(CombatTest, TheSurvivorPrefersChasersThenTheFurthestOnTheRoadThenTheNearest) {
  const auto survivor = SpawnSurvivor({2.5f, 0, 10});
  // Listed in the order in which they should be picked. Distance alone would give another order:
  // the chaser is 4.5 away and comes first, while the idle Brute only 2 away comes fourth.
  const Foe order[] = {
      SpawnEnemy("Brute", {7, 0, 10}, Chase), SpawnEnemy("Brute", {0, 0, 7}, WalkOnRoad),
      SpawnEnemy("Brute", {0, 0, 11}, WalkOnRoad), SpawnEnemy("Brute", {2.5f, 0, 12}, Idle),
      SpawnEnemy("Brute", {5, 0, 13}, Idle)};
  for (const Foe& foe : order) {
    // Without this the others could start to chase and move up in rank.
    foe.model->SetCanChase(false);
  }
  for (const Foe& foe : order) {
    app->Step(4);
    EXPECT_EQ(survivor->EnemyDetector()->ClosestEnemy().Value(), foe.actor->GetAttackable());
    // Killing the present choice makes the next one in the list the best that is left.
    foe.model->Kill();
  }
}

TEST_F(CombatTest, ThePointerPicksTheFurthestOnTheRoadAndKeepsOnlyBosses) {
  const Foe boss = SpawnEnemy("BossFarm", {0, 0, 25}, WalkOnRoad);
  const Foe leader = SpawnEnemy("Spider", {0, 0, 15}, WalkOnRoad);
  const Foe bystander = SpawnEnemy("Spider", {8, 0, 0}, Idle);
  boss.model->SetIsBoss(true);
  EnemyLocatorModel locator;
  locator.SetBaseCamp(SpawnCamp());
  locator.AddEnemies({boss.actor, leader.actor, bystander.actor});
  app->Step();
  // MostCloseEnemy holds the result of the last update, so each pick updates before it reads.
  const auto pick = [&] {
    locator.UpdateMostCloseEnemy();
    return locator.MostCloseEnemy().Value();
  };

  EXPECT_EQ(pick(), leader.actor);
  locator.SetFindMethod(EnemyLocatorFindMethod::CloseToBaseCampSimple);
  EXPECT_EQ(pick(), bystander.actor);
  // The boss stays in the locator because its model is marked as one; the leader and the bystander
  // are dropped.
  locator.RemoveAllEnemies();
  EXPECT_EQ(pick(), boss.actor);
  boss.actor->Remove();
  app->Step();
  EXPECT_FALSE(pick());
}

TEST_F(CombatTest, AFallenSurvivorHoldsFireUntilRevived) {
  const auto survivor = SpawnSurvivor({})->GetAttackable();
  const auto dummy = SpawnDummy({3, 0, 0});
  ASSERT_TRUE(app->WaitUntil([&] { return DamageTo(dummy) > 0; }, 2));
  survivor->Kill();
  // Shots fired before the death may still land, so they get half a second before the dummy is
  // healed and watched.
  app->Wait(0.5);
  dummy->SetHealthWithScale(1);
  app->Wait(2);
  EXPECT_EQ(DamageTo(dummy), 0);
  EXPECT_EQ(survivor->Health().Value(), 0);

  // Giving health back is all it takes to revive the survivor and resume fire.
  survivor->SetHealthWithScale(1);
  app->Wait(1);
  EXPECT_GT(DamageTo(dummy), 0);
}

TEST_F(CombatTest, UpgradesDressTheSurvivor) {
  const auto survivor = SpawnSurvivor({});
  const auto wears = [&](std::string_view name) {
    return std::ranges::any_of(survivor->GetObject().GetComponentsInChildren<MeshRenderer>(),
                               [&](const auto& part) { return part->GetObject().Name() == name; });
  };
  EXPECT_TRUE(wears("Cap") && !wears("Pack") && !wears("Helmet"));
  for (int i = 0; i < 5; ++i) {
    PlayerStatusService::I().Upgrade();
  }
  EXPECT_TRUE(!wears("Cap") && wears("Pack") && wears("Helmet"));
}

}  // namespace
}  // namespace Ravelin::InGame
