/*
 * Works a weapon through its model, as a trigger would, and checks when projectiles leave, in
 * which direction and whom they hurt. Arm spawns a weapon, ties it to a fresh model and empties
 * the list of yaws; from then on each launch adds one entry. The size of that list therefore
 * counts the shots, and its values show their spread.
 */
#include "Engine/Audio/AudioSource.h"
#include "InGame/Weapon/WeaponProjectileVM.h"
#include "InGame/Weapon/WeaponVM.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class WeaponVMTest : public ArenaTest {
 protected:
  void SetUp() override { Start(); }

  /// A weapon of the player's side at muzzle height, with these fields overridden.
  void Arm(std::string_view fields, std::string_view base = "WeaponVM/HG") {
    const auto yaml =
        fmt::format("extends: BuildIn/Prefabs/{}\ncomponents: {{WeaponVM: {{{}}}}}", base, fields);
    weapon = Spawn(yaml, kUp)->GetComponent<WeaponVM>();
    model = std::make_shared<WeaponModel>();
    model->SetTeam(TeamType::Player);
    weapon->Init(model);
    yaws.clear();
    weapon->OnFire.Subscribe(scope, [this](const Ref<WeaponProjectileVM>& projectile) {
      // The forward direction has length one, so the arcsine of its x is the angle away from z,
      // positive toward positive x.
      yaws.push_back(glm::degrees(std::asin(projectile->GetTransform().Forward().x)));
    });
  }

  Ref<WeaponVM> weapon;
  std::shared_ptr<WeaponModel> model;
  /// Of every projectile launched.
  std::vector<float> yaws;
};

TEST_F(WeaponVMTest, KeepsItsRateHoweverTheTriggerIsWorkedButANewRateFiresAtOnce) {
  Arm("_fireRate: 2");
  model->StartFiring();
  // Two shots a second leave at about 0, 0.5 and 1, which makes three.
  app->Wait(1.2);
  EXPECT_EQ(yaws.size(), 3);

  model->StopFiring();
  model->StartFiring();
  // Now at 1.3, still before the shot due at 1.5, so working the trigger must not have brought one
  // forward.
  app->Wait(0.1);
  EXPECT_EQ(yaws.size(), 3);

  model->SetFireRate(1);
  // At 1.35 the old rate would still hold the shot back; only the new rate can have released it.
  app->Wait(0.05);
  EXPECT_EQ(yaws.size(), 4);
}

TEST_F(WeaponVMTest, AShotIsFannedOutAndItsDamageShared) {
  const auto dummy = SpawnDummy({0, 0, 2});
  Arm("_bulletsPerShot: 5, _accuracy: 10, _isAccuracyUniformed: true, _projectileDamage: 40");
  model->StartFiring();
  app->Wait(0.5);
  // Five bullets share 10 degrees in steps of 2, starting at -5, so the far edge at 5 stays empty.
  // All five hit the near dummy, and their damages add up to 40, not 200.
  EXPECT_THAT(yaws, Pointwise(FloatNear(0.01f), {-5, -3, -1, 1, 3}));
  EXPECT_FLOAT_EQ(DamageTo(dummy), 40);
}

TEST_F(WeaponVMTest, AnAnnouncedShotLeavesUnlessTheWeaponIsDestroyed) {
  for (const bool isDestroyed : {false, true}) {
    Arm("_fireDelay: 0.3");
    model->StartFiring();
    // The delay of 0.3 is still running here; the trigger is let go before it ends, and the second
    // wait reaches 0.4.
    app->Wait(0.2);
    EXPECT_TRUE(yaws.empty());
    model->StopFiring();
    if (isDestroyed) Destroy(weapon->GetObject());
    app->Wait(0.2);
    EXPECT_EQ(yaws.size(), isDestroyed ? 0 : 1);
  }
}

TEST_F(WeaponVMTest, UnusableValuesFireNothing) {
  for (const char* fields :
       {"_fireRate: 0", "_bulletsPerShot: 0", "_projectileSpeed: 0", "_projectilePrefab: ~"}) {
    Arm(fields);
    model->StartFiring();
    app->Wait(0.2);
    EXPECT_TRUE(yaws.empty()) << fields;
  }
}

TEST_F(WeaponVMTest, AFlameRoarsOnlyWhileItFires) {
  Arm("_fireRate: 10", "WeaponVM/FT");
  const auto roar = weapon->GetObject().GetComponentsInChildren<AudioSource>().back();
  model->StartFiring();
  app->Wait(3);
  EXPECT_TRUE(roar->IsPlaying());
  model->StopFiring();
  // No frame passes in between, so the sound has to stop within the call itself.
  EXPECT_FALSE(roar->IsPlaying());
}

TEST_F(WeaponVMTest, TheWeaponsOfOthersHitTheirTargetAndSpareTheirOwnSide) {
  using enum TeamType;
  const std::pair<std::string, TeamType> cases[] = {{"EnemyRifle", Enemy},
                                                    {"EnemyPlasma", Enemy},
                                                    {"TurretGun", Player},
                                                    {"TurretFlame", Player},
                                                    {"DroneGun", Player}};
  for (const auto& [name, side] : cases) {
    // Stands in the line of fire, so the shot has to pass it to reach the target.
    const auto comrade = SpawnDummy({0, 0, 2}, side);
    const auto target = SpawnDummy({0, 0, 6.5f}, side == Enemy ? Player : Enemy);
    Arm("", "Weapon/" + name);
    // Arm has set the player's side; with none in the model, an enemy weapon must still tell
    // friend from foe.
    if (side == Enemy) model->SetTeam(None);
    model->SetTarget(target);
    weapon->Fire(0);
    app->Wait(1);
    EXPECT_GT(DamageTo(target), 0) << name;
    EXPECT_EQ(DamageTo(comrade), 0) << name;
    Destroy(comrade->GetObject());
    Destroy(target->GetObject());
  }
}

}  // namespace
}  // namespace Ravelin::InGame
