/*
 * Checks that stage, turret, camp, tutorial and drone progress survives a restart, and how it is
 * limited or reset. Changes are made through the service singletons and read back after Restart,
 * whose argument moves the clock on by that many hours.
 */
#include "Shared/Service/BaseCampService.h"
#include "Shared/Service/DroneService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/Turret/TurretShopService.h"
#include "Shared/Service/TutorialService.h"
#include "Support/ServiceTest.h"

namespace Ravelin {
namespace {

using ProgressTest = ServiceTest;
using InGame::TutorialTaskType;

StageProgressService& Progress() { return StageProgressService::I(); }

TEST_F(ProgressTest, StagesAreCountedThroughFieldsAndLoops) {
  tables.SetParameter("max_loop_count", 3);
  // Field 0 has three stages and field 1 has two, so one loop is five stages.
  tables.SetRows("map_layout",
                 "1,0,1,0,0,0,0,9\n"
                 "2,0,2,0,0,0,0,9\n"
                 "3,0,3,0,0,0,0,9\n"
                 "4,1,1,0,0,0,0,9\n"
                 "5,1,2,0,0,0,0,9\n");
  Start();
  EXPECT_EQ(Progress().GetTotalStage(), 1);
  EXPECT_EQ(Progress().MaxFieldId(), 1);
  Progress().SetField(1);
  Progress().SetStage(2);
  Progress().SetWave(4);
  // The added loop makes 6. LoopCount answers with the limit of 3, but the total and the analytics
  // id still use 6: six loops of 5, the 3 stages of field 0, then stage 2 make 35, and 6102 joins
  // loop 6, field 1 and stage 02.
  Progress().SetLoopCount(5);
  Progress().AddLoopCount();

  Restart();
  EXPECT_EQ(Progress().CurrentWave(), 4);
  EXPECT_EQ(Progress().LoopCount(), 3);
  EXPECT_EQ(Progress().GetTotalStage(), 6 * 5 + 3 + 2);
  EXPECT_EQ(Progress().GetStageIdForAnalytics(), 6102);
}

TEST_F(ProgressTest, TurretsCampAndTutorialAreKept) {
  Start();
  // The keys 2,1 and 1,2 must not be mixed up, and the later write to 2,1 replaces the earlier
  // one.
  TurretShopService::I().SetUpgradeLevel(2, 1, 1);
  TurretShopService::I().SetUpgradeLevel(1, 2, 3);
  TurretShopService::I().SetUpgradeLevel(2, 1, 2);
  // Far above the table, so the level is held at that of the last row.
  BaseCampService::I().SetUpgradeLevel(99);
  TutorialService::I().Complete(TutorialTaskType::AvoidEnemy);

  Restart();
  EXPECT_EQ(TurretShopService::I().GetSavedUpgradeLevel(2, 1), 2);
  EXPECT_EQ(TurretShopService::I().GetSavedUpgradeLevel(1, 2), 3);
  EXPECT_EQ(BaseCampService::I().PlayerBaseCampDto().UpgradeLevel,
            BaseCampService::I().BaseCampDataList().back().Level);
  EXPECT_TRUE(TutorialService::I().IsCompleted(TutorialTaskType::AvoidEnemy));
  EXPECT_FALSE(TutorialService::I().IsCompleted(TutorialTaskType::GoFight));
  EXPECT_EQ(DBModel::I().Player.PlayerTutorialTask.Values().size(), 9u);

  TurretShopService::I().ResetUpgradeLevel();
  TutorialService::I().ResetAllProgress();
  Restart();
  EXPECT_EQ(TurretShopService::I().GetSavedUpgradeLevel(2, 1), 0);
  EXPECT_FALSE(TutorialService::I().IsCompleted(TutorialTaskType::AvoidEnemy));
}

TEST_F(ProgressTest, ASecondDroneLoanReplacesTheFirst) {
  Start();
  DroneService::I().ActivateDroneWithEndTime(10 * 3600);
  // The second loan ends after 2 hours. Were the terms added or the longer one kept, the drone
  // would still be there at the second restart.
  DroneService::I().ActivateDroneWithEndTime(2 * 3600);
  Restart(1);
  EXPECT_TRUE(DroneService::I().IsDroneOwned());
  Restart(1);
  EXPECT_FALSE(DroneService::I().IsDroneOwned());
  EXPECT_EQ(DroneService::I().DroneEndTime(), 0);

  // Without an end time the drone stays, here for 1000 hours.
  DroneService::I().ActivateDrone();
  Restart(1000);
  EXPECT_TRUE(DroneService::I().IsDroneOwned());
}

}  // namespace

}  // namespace Ravelin
