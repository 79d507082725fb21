/*
 * Checks which weapon the player holds, at what level, and what of that outlasts a restart.
 * Unlocking, upgrading, equipping and renting all act on the weapon in hand, while the stored
 * choice is a separate thing that a rental leaves alone. The tests compare the two by restarting
 * or by returning the rental. Level-ups come from the player's status service and reach the
 * weapons through it.
 */
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/WeaponService.h"
#include "Shared/Utility/Extention/EnumExt.h"
#include "Support/ServiceTest.h"

namespace Ravelin {
namespace {

using InGame::WeaponType;

class WeaponServiceTest : public ServiceTest {
 protected:
  static constexpr int kPistol = 1;
  static constexpr int kShotgun = 2;
  static constexpr int kRifle = 5;

  WeaponServiceTest() {
    tables.SetParameter("weapon_continuous_upgrade_count", 2);
    Start();
  }

  static WeaponService& Weapons() { return WeaponService::I(); }

  // Both the type and the damage must fit, so this also tells a weapon at the wrong level from the
  // right one.
  static bool IsInHand(int weaponId, int level) {
    return EnumName(Weapons().CurrentWeaponType().Value()) ==
               Weapons().GetWeaponDto(weaponId)->Type &&
           Weapons().Damage().Value() == Weapons().GetWeaponUpgradeDto(weaponId, level)->Damage;
  }

  // Adds the whole amount the current level asks for, which is one level when no experience was
  // gathered before.
  static void LevelUp() {
    PlayerStatusService::I().AddExp(PlayerStatusService::I().MaxExp().Value());
  }
};

TEST_F(WeaponServiceTest, WeaponsSurviveARestartButARentalDoesNot) {
  EXPECT_TRUE(IsInHand(kPistol, 1));
  Weapons().UnlockWeapon(kShotgun);
  Weapons().EquipWeapon(kShotgun);
  Weapons().UpgradeWeapon(kShotgun);
  // The rifle is still locked, so this upgrade must not show: the rental below deals the damage of
  // level 1.
  Weapons().UpgradeWeapon(kRifle);
  Weapons().RentWeapon(kRifle);
  EXPECT_TRUE(IsInHand(kRifle, 1));

  Restart();
  EXPECT_TRUE(IsInHand(kShotgun, 2));
  EXPECT_TRUE(Weapons().IsUnlockWeapon(kPistol));
  EXPECT_FALSE(Weapons().IsUnlockWeapon(kRifle));
}

TEST_F(WeaponServiceTest, AFirstStartThatWasCutShortIsMended) {
  auto& equipment = DBModel::I().Player.PlayerWeapon;
  // An id of 0 stands for a start that ended before a weapon was equipped. It has to be saved,
  // since the restart reads the stored row.
  equipment.Value()->EquipWeaponId = 0;
  equipment.SaveAll();

  Restart();
  EXPECT_EQ(Weapons().EquipWeaponId(), kPistol);
  EXPECT_TRUE(IsInHand(kPistol, 1));
}

TEST_F(WeaponServiceTest, EquippingTheStoredWeaponTakesItBackUnlessOneIsRented) {
  Weapons().UnlockWeapon(kShotgun);
  Weapons().UpgradeWeapon(kShotgun);
  EXPECT_TRUE(IsInHand(kShotgun, 2));
  // Nothing has called EquipWeapon yet, so the pistol is still the stored weapon although the
  // shotgun is in hand. Equipping it must change the hand and not be passed over as no change.
  Weapons().EquipWeapon(kPistol);
  EXPECT_TRUE(IsInHand(kPistol, 1));

  Weapons().RentWeapon(kRifle);
  Weapons().EquipWeapon(kPistol);
  EXPECT_TRUE(IsInHand(kRifle, 1));
  Weapons().ReturnRentWeapon();
  EXPECT_TRUE(IsInHand(kPistol, 1));
}

TEST_F(WeaponServiceTest, ALevelUpEndsTheStreakOfVideoUpgrades) {
  Weapons().AddAdContinuousUpgradeCount(kPistol);
  EXPECT_TRUE(Weapons().CanUpgradeByAd(kPistol));
  // The second video reaches the limit of 2 set by the fixture, and the count is kept over the
  // restart.
  Weapons().AddAdContinuousUpgradeCount(kPistol);
  Restart();
  EXPECT_FALSE(Weapons().CanUpgradeByAd(kPistol));
  LevelUp();
  EXPECT_TRUE(Weapons().CanUpgradeByAd(kPistol));
}

TEST_F(WeaponServiceTest, ReachingItsLevelUnlocksAWeapon) {
  Scope scope;
  std::vector<int> unlocked;
  Weapons().OnWeaponUnlock().Subscribe(scope, [&](int id) { unlocked.push_back(id); });
  // The check comes before each level-up, so with an unlock level of 3 the shotgun must be locked
  // at levels 1 and 2 and open after the second level-up, not earlier.
  for (int level = 1; level < Weapons().GetWeaponDto(kShotgun)->UnlockLevel; ++level) {
    EXPECT_FALSE(Weapons().IsUnlockWeapon(kShotgun));
    LevelUp();
  }
  // One entry proves that the event came once and for no other weapon on the way.
  EXPECT_EQ(unlocked, std::vector{kShotgun});
  EXPECT_EQ(Weapons().UnlockByLevelUpWeaponId().Value(), kShotgun);
}

TEST_F(WeaponServiceTest, TheBundledDataHasEveryLevelOfEveryWeaponType) {
  for (const WeaponType type : EnumExt::GetValues<WeaponType>()) {
    EXPECT_NE(Weapons().GetWeaponPrefabPath(type), "") << EnumName(type);
  }
  for (const WeaponDTO& weapon : Weapons().WeaponList()) {
    for (int level = 1; level <= 10; ++level) {
      EXPECT_TRUE(Weapons().GetWeaponUpgradeDto(weapon.WeaponId, level)) << weapon.Name << level;
    }
  }
}

}  // namespace

}  // namespace Ravelin
