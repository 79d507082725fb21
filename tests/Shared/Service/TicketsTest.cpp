/*
 * Plays out the hours between starts to check the tickets, periods and boost rates that three
 * services keep. The fixture sets its own parameters before it starts the services, and Restart(n)
 * then starts them again n hours later. What a test does before a restart is judged by what the
 * service reports after it.
 */
#include "Shared/Service/InterCoolDownService.h"
#include "Shared/Service/Shop/PackPopupCoolDownService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Support/ServiceTest.h"

namespace Ravelin {
namespace {

class TicketsTest : public ServiceTest {
 protected:
  TicketsTest() {
    tables.SetRows("parameter",
                   "1,status_upgrade_reward_max_count,3\n"
                   "2,status_upgrade_reward_cooldown_required_deactivation_duration_in_hour,24\n"
                   "3,inter_cooldown_ticket_max_count,2\n"
                   "4,inter_cooldown_required_deactivation_duration_in_hour,24\n"
                   "5,pack_popup_dont_show_again_hour,24\n"
                   "6,status_upgrade_reward_PlayerDamageUp,1.5\n"
                   "7,status_upgrade_reward_TurretDamageUp,-2\n");
    Start();
  }

  static StatusUpgradeRewardService& Boosts() { return StatusUpgradeRewardService::I(); }
  static PackPopupCoolDownService& Packs() { return PackPopupCoolDownService::I(); }

  // Spends until none is left, so a later call counts just what has been handed out since.
  static int SpendGraceTickets() {
    int count = 0;
    for (; InterCoolDownService::I().HasEnoughTicket(); ++count)
      InterCoolDownService::I().ConsumeTicket();
    return count;
  }
};

TEST_F(TicketsTest, BoostTicketsRefillADayAfterTheLastRefill) {
  Boosts().ConsumeTicket();
  Restart(20);
  EXPECT_EQ(Boosts().GetRewardLeftCount(), 2);
  Restart(5);
  EXPECT_EQ(Boosts().GetRewardLeftCount(), 3);

  for (int i = 0; i < 4; ++i)
    Boosts().ConsumeTicket();
  // This is 48 hours after the start but 23 after the refill, so the count stays at 0 only if the
  // day runs from the refill. The fourth spending found nothing left and must not have gone below
  // 0.
  Restart(23);
  EXPECT_EQ(Boosts().GetRewardLeftCount(), 0);
}

TEST_F(TicketsTest, GraceTicketsNeedADayWithoutAStartAndLastOneRun) {
  EXPECT_EQ(SpendGraceTickets(), 0);
  Restart(20);
  Restart(20);
  // Forty hours have passed, but neither gap reached 24.
  EXPECT_EQ(SpendGraceTickets(), 0);
  Restart(30);
  EXPECT_EQ(SpendGraceTickets(), 2);
  Restart(30);
  Restart();
  // The gap of 30 hours brought two tickets, and the start right after it dropped them unspent.
  EXPECT_EQ(SpendGraceTickets(), 0);
}

TEST_F(TicketsTest, OnlyRunningPackPeriodsDecideWhenAllEnd) {
  Packs().SetCoolDown(5);
  Restart(20);
  EXPECT_TRUE(Packs().HasCoolDown(5)) << "the seeded row must not count";
  Packs().SetCoolDown(6);
  Restart(5);
  // Pack 5 was set 25 hours ago and pack 6 only 5; the end of the older period clears both.
  EXPECT_FALSE(Packs().HasCoolDown(5) || Packs().HasCoolDown(6));

  Packs().SetCoolDown(6);
  Restart(1);
  EXPECT_TRUE(Packs().HasCoolDown(6)) << "a cleared row must not count";
}

TEST_F(TicketsTest, ABoostWithoutAPositiveRateChangesNothing) {
  using enum StatusUpgradeRewardType;
  const auto rate = [](auto type) {
    return Boosts().GetStatusUpgradeRewardTypeData(type)->Rate().Value();
  };
  for (auto& boost : Boosts().StatusUpgradeRewardTypeDataList())
    boost.SetIsActive(true);
  EXPECT_EQ(rate(PlayerDamageUp), 1.5f);
  // A rate of -2 and a type without a row above both give 1, the factor that changes nothing.
  EXPECT_EQ(rate(TurretDamageUp), 1);
  EXPECT_EQ(rate(EnemyHealthReduction), 1);

  Boosts().DeactivateAllUpgrades();
  EXPECT_EQ(rate(PlayerDamageUp), 1);
  EXPECT_FALSE(Boosts().GetStatusUpgradeRewardTypeData(None));
}

}  // namespace

}  // namespace Ravelin
