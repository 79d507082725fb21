/*
 * Fires single projectiles at rows of dummies in a running arena and reads off what damage each
 * dummy took. LineUp sets the row, Launch builds a projectile from a prefab with overridden fields
 * and sends it off, and DamagesAfterFlight waits and lists the damage in the order of the dummies.
 * That order is the only link between the expected lists and the positions, so a dummy added by
 * hand comes after those of LineUp.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Effects/ParticleSystem.h"
#include "InGame/Weapon/WeaponProjectileVM.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

using testing::ElementsAre;

class WeaponProjectileVMTest : public ArenaTest {
 protected:
  static constexpr float kSpeed = 30;

  void SetUp() override { Start(); }

  /// Replaces the dummies with new ones at these distances along z.
  void LineUp(std::initializer_list<float> distances) {
    // The exchange empties the member first, so the row holds only the new dummies afterwards.
    for (const auto& dummy : std::exchange(dummies, {})) {
      Destroy(dummy->GetObject());
    }
    for (const float z : distances) {
      dummies.push_back(SpawnDummy({0, 0, z}));
    }
    app->Step(2);
  }

  /// Fires a bullet of 40 damage along z, or homing at the target.
  Ref<WeaponProjectileVM> Launch(std::string_view fields, Ref<Attackable> target = nullptr,
                                 std::string_view base = "HG") {
    // Doubled braces come out of the formatting as single ones, so the given fields land in the
    // component's map right after the damage.
    constexpr std::string_view kYaml = R"(
extends: BuildIn/Prefabs/WeaponProjectile/{}
components: {{WeaponProjectileVM: {{_damage: 40, {}}}}}
)";
    const auto shot =
        Spawn(fmt::format(kYaml, base, fields), kUp)->GetComponent<WeaponProjectileVM>();
    shot->Init(std::make_shared<WeaponProjectileModel>(nullptr, TeamType::Player));
    if (target) {
      shot->HomingFire(kUp, target->GetTransform(), kSpeed, 0.5f);
    } else {
      shot->Fire(kForward * kSpeed, 0.5f);
    }
    return shot;
  }

  std::vector<float> DamagesAfterFlight() {
    app->Wait(1.5);
    std::vector<float> damages;
    std::ranges::transform(dummies, std::back_inserter(damages), DamageTo);
    return damages;
  }

  std::vector<Ref<Attackable>> dummies;
};

TEST_F(WeaponProjectileVMTest, PiercesWithFalloffAndSpendsNothingOnTheShielded) {
  LineUp({2, 3, 4, 5, 6});
  // The shielded dummy at 3 takes nothing and costs nothing: the three hits go to 2, 4 and 5 with
  // 40, 20 and 10, and none is left for 6.
  dummies[1]->SetHasForceField(true);
  Launch("_maxPenetrationCount: 3, _damageReductionRate: 0.5");
  EXPECT_THAT(DamagesAfterFlight(), ElementsAre(40, 0, 20, 10, 0));

  LineUp({2});
  Launch("_maxPenetrationCount: 0");
  EXPECT_THAT(DamagesAfterFlight(), ElementsAre(0));
}

TEST_F(WeaponProjectileVMTest, ABlastHurtsHostileBystandersButNotTheVictimAgain) {
  LineUp({4, 5, 8});
  // Lies about 1.4 from the impact at z = 4, well within the radius of 2, so only its side can
  // spare it.
  dummies.push_back(SpawnDummy({1, 0, 3}, TeamType::Player));
  Launch("_isExplosive: true, _explosionRadius: 2, _explosionDamage: 7");
  EXPECT_THAT(DamagesAfterFlight(), ElementsAre(40, 7, 0, 0));
}

TEST_F(WeaponProjectileVMTest, ABlastIsHeardAtTheImpactOnly) {
  Instantiate(Template::Load("Prefabs/Managers/AudioManager"));
  LineUp({6});
  int sounds = 0;
  Audio::I().OnPlayed().Subscribe(scope, [&sounds] { ++sounds; });
  Launch("", nullptr, "GL");
  EXPECT_EQ(sounds, 0);
  app->Wait(1);
  EXPECT_EQ(sounds, 1);
}

TEST_F(WeaponProjectileVMTest, AChainLeapsUndiminishedUntilItsHitsRunOut) {
  for (const std::string behavior : {"Straight", "Homing"}) {
    LineUp({3, 5, 7, 9});
    // Off the straight line, so that a straight bullet gets here only by leaping.
    dummies[1]->GetTransform().SetPosition({1.5f, 0, 5});
    Launch(
        "_canChainAttack: true, _maxPenetrationCount: 3, _damageReductionRate: 0.5, "
        "_bulletBehavior: " +
            behavior,
        behavior == "Homing" ? dummies[0] : nullptr);
    EXPECT_THAT(DamagesAfterFlight(), ElementsAre(40, 40, 40, 0)) << behavior;
  }
}

TEST_F(WeaponProjectileVMTest, HomingPassesOthersAndFollowsItsTarget) {
  LineUp({2, 9});
  Launch("_bulletBehavior: Homing", dummies[1]);
  // At speed 30 this is about 4.5 units of flight, past the dummy at 2 and short of the target.
  app->Wait(0.15);
  dummies[1]->GetTransform().SetPosition({4, 0, 8});
  EXPECT_THAT(DamagesAfterFlight(), ElementsAre(0, 40));
}

TEST_F(WeaponProjectileVMTest, HomingEndsHarmlesslyWhereALostTargetStoodAndLeavesNothingBehind) {
  LineUp({6});
  // Kept out of the row, so the damages below are those of the bystander at 6 alone.
  const auto target = SpawnDummy({0, 0, 9});
  const auto shot = Launch("_bulletBehavior: Homing", target);
  Destroy(target->GetObject());
  EXPECT_THAT(DamagesAfterFlight(), ElementsAre(0));
  EXPECT_NEAR(shot->GetTransform().Position().z, 9, 0.01);

  app->Wait(5);
  EXPECT_FALSE(shot);
  EXPECT_FALSE(FindComponent<ParticleSystem>());
}

}  // namespace
}  // namespace Ravelin::InGame
