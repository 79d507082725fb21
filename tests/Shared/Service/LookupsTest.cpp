/*
 * Checks how the services answer when a table has no fitting row, or when nothing has been loaded.
 * Rows are cleared or replaced before Start, because the services read them from then on.
 * Depending on the service, a missing row gives a null result, an empty list, a fixed default or
 * the last row, and callers have to be ready for the one that applies.
 */
#include "Shared/Service/BaseCampService.h"
#include "Shared/Service/DropItemDataService.h"
#include "Shared/Service/EnemyService.h"
#include "Shared/Service/OutGame/HomeCoinRewardService.h"
#include "Shared/Service/OutGame/WorldMapService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/Turret/TurretService.h"
#include "Shared/Service/VersionService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WaveInterAdService.h"
#include "Shared/Service/WeaponService.h"
#include "Support/ServiceTest.h"

namespace Ravelin {
namespace {

using LookupsTest = ServiceTest;

TEST_F(LookupsTest, EmptyTablesLeaveEverythingAsItIs) {
  tables.ClearGameRows();
  Start();
  PlayerStatusService::I().AddExp(100);
  PlayerStatusService::I().Upgrade();
  WeaponService::I().UpgradeWeapon(1);
  WeaponService::I().RentWeapon(7);
  BaseCampService::I().SetUpgradeLevel(3);

  // The restart makes the checks read the saved state, so an upgrade that was wrongly stored
  // without a row would show here.
  Restart();
  EXPECT_EQ(PlayerStatusService::I().Level().Value(), 1);
  EXPECT_EQ(WeaponService::I().Damage().Value(), 0);
  EXPECT_FALSE(WeaponService::I().CanUpgradeByAd(1));
  EXPECT_EQ(BaseCampService::I().PlayerBaseCampDto().UpgradeLevel, 0);
  EXPECT_EQ(StageProgressService::I().GetTotalStage(), 1);
  EXPECT_FALSE(WorldMapService::I().GetDataModel(1));
  EXPECT_FALSE(EnemyService::I().GetEnemyPrefab(1));
  EXPECT_FALSE(TurretService::I().GetTurretPrefab(1));
  // With no rows to consult, these two answer with fixed defaults and not with zero.
  EXPECT_EQ(HomeCoinRewardService::I().GetCoinAmount(1), 100);
  EXPECT_EQ(WaveInterAdService::I().GetWaveInterAdInterval(1, 0), 9999);
}

// Uses no fixture and never starts the app, so Init is called by hand. Neither SetKey nor Save may
// create the save file while no data is loaded.
TEST(UnloadedStoreTest, ServicesAnswerAndWriteNothing) {
  TestApp app{TestApp::kNoScene};
  PlayerService::I().Init();
  PlayerService::I().SetKey(1);
  WalletService::I().Save();
  EXPECT_FALSE(PlayerService::I().Sound());
  EXPECT_FALSE(VersionService::I().IsForceUpdateAppVersion());
  EXPECT_EQ(VersionService::I().GetGameMasterVersion(), 0);
  EXPECT_FALSE(std::filesystem::exists(app.DataFolder() / "tmp.png"));
}

TEST_F(LookupsTest, LootListsAreSharedAndKeepEntriesWithoutATemplate) {
  tables.ClearGameRows();
  tables.SetRows("drop_item_data", "1,4,Nothing,0.5,2,6,9\n2,5,Nothing,1,1,1,0\n");
  Start();
  // Row 1 belongs to list 4 and row 2 to list 5, so one entry is expected here. The reference is
  // kept to compare addresses below: a second call must return the same list, not a fresh copy.
  const auto& loot = DropItemDataService::I().CreateItemDataList(4);
  EXPECT_TRUE(DropItemDataService::I().CreateItemDataList(3).empty());
  EXPECT_EQ(&DropItemDataService::I().CreateItemDataList(4), &loot);
  ASSERT_EQ(loot.size(), 1u);
  // The unknown template leaves Item null but keeps the amounts, so users of the list must check
  // Item first.
  EXPECT_FALSE(loot[0].Item);
  EXPECT_EQ(loot[0].MinAmount, 2);
  EXPECT_EQ(loot[0].MaxAmount, 6);
}

TEST_F(LookupsTest, TheLastRowStandsInForCoinOffersAndMapViews) {
  tables.SetRows("home_coin_reward", "1,2,0,100,300\n2,2,1,150,400\n3,2,2,200,500\n4,3,1,1,1\n");
  tables.SetRows("world_map", "1,1,0,0,0,1,2,3\n2,2,0,0,0,4,5,6\n");
  Start();
  // The watched count runs 0, 1, 2, 3. Counts 0 to 2 have their own rows, and 3 falls back to the
  // last row of the same group, 200; row 4 belongs to group 3 and is not used.
  for (const int coins : {100, 150, 200, 200}) {
    EXPECT_EQ(HomeCoinRewardService::I().GetCoinAmount(2), coins);
    PlayerService::I().AddWatchedHomeCoinRewardAdCount();
  }
  EXPECT_EQ(HomeCoinRewardService::I().GetRequiredCoinLeftAmount(2), 500);
  EXPECT_EQ(WorldMapService::I().GetDataModel(1)->EndCameraPosition, Vec3(1, 2, 3));
  EXPECT_EQ(WorldMapService::I().GetDataModel(99)->StageId, 2);
}

}  // namespace

}  // namespace Ravelin
