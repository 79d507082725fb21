/*
 * Checks levelling by experience and stat upgrades bought one step at a time, both read from small
 * tables that the fixture installs before it starts the app. Restarts between the steps confirm
 * that levels, experience and upgrade counts are saved, and that stats are found again from them.
 */
#include <climits>

#include "Shared/Service/OutGame/PlayerSkinService.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Support/ServiceTest.h"

namespace Ravelin {
namespace {

class PlayerStatusServiceTest : public ServiceTest {
 protected:
  PlayerStatusServiceTest() {
    tables.SetRows("character_level", "1,1,10\n2,2,20\n3,3,30\n4,4,40\n");
    tables.SetRows("character_status", "1,0,50,100,1,4\n2,1,80,120,2,5\n3,2,0,150,3,6\n");
    tables.SetRows("skin", "1,0,Survivor\n2,1,Other\n");
    Start();
  }

  static PlayerStatusService& Status() { return PlayerStatusService::I(); }
};

TEST_F(PlayerStatusServiceTest, ExperienceCarriesOverUntilTheLastLevel) {
  // Level 1 takes 10 and level 2 takes 20, so 35 reaches level 3 with 5 left towards its 30.
  Status().AddExp(35);
  Restart();
  EXPECT_EQ(Status().Level().Value(), 3);
  EXPECT_EQ(Status().Exp().Value(), 5);
  EXPECT_EQ(Status().MaxExp().Value(), 30);

  // Added to the 5 already held, this would overflow an int. The last level keeps no experience,
  // so the extra point is dropped too.
  Status().AddExp(INT_MAX);
  Status().AddExp(1);
  Restart();
  EXPECT_EQ(Status().Level().Value(), 4);
  EXPECT_EQ(Status().Exp().Value(), 0);
  EXPECT_EQ(Status().MaxExp().Value(), 0);
}

TEST_F(PlayerStatusServiceTest, UpgradesRaiseTheStatsAndTheWornSkin) {
  Status().Upgrade();
  EXPECT_EQ(Status().MaxHp().Value(), 120);
  EXPECT_EQ(Status().GetUpgradeCoinCount(), 80);
  EXPECT_FALSE(Status().IsMaxUpgradeCount());
  Status().Upgrade();
  // Skin 1 is not the worn one: its level is stored, while the worn skin stays at 2 from the two
  // upgrades.
  PlayerSkinService::I().SetLevel(1, 9);
  EXPECT_EQ(PlayerSkinService::I().CurrentSkinLevel().Value(), 2);

  Restart();
  EXPECT_TRUE(Status().IsMaxUpgradeCount());
  EXPECT_EQ(Status().Speed().Value(), 6);
  EXPECT_EQ(PlayerSkinService::I().CurrentSkinLevel().Value(), 2);
  EXPECT_EQ(PlayerSkinService::I().GetLevel(1), 9);

  Status().SetUpgradeCount(99);
  EXPECT_EQ(Status().MaxHp().Value(), 100) << "the first row stands in";
}

}  // namespace

}  // namespace Ravelin
