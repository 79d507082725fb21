// The rows whose effect only the services can tell; the scenarios in Developer/ cover the others.

#include <fmt/format.h>

#include "Playtest/Play.h"
#include "Shared/DebugMenu/ListView.h"
#include "Shared/Service/BaseCampService.h"
#include "Shared/Service/InterCoolDownService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/Turret/TurretShopService.h"
#include "Shared/Service/TutorialService.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

// Each test begins on the open developer list of a running game. The helpers turn row names into
// playtest scripts, so one call covers the finding, the waiting and the tapping.
class DeveloperMenu : public testing::Test {
 protected:
  void SetUp() override { Do("until scene == InGame\nwait 1\ntap DEV\nwait 0.1"); }

  // A failed assertion here leaves only this helper: the test has failed, but its later lines
  // still run.
  void Do(const std::string& script) { ASSERT_TRUE(Playtest::Play(_app, script)); }
  void Open(const std::string& page) { Do(fmt::format("tap {}\nwait 0.4", page)); }
  // The name goes in bare, without the quotes that texts with spaces get in these scripts.
  void Press(const std::string& row) { Do(fmt::format("scroll {0}\nwait 1\ntap {0}", row)); }
  // Typing alone applies nothing: the row's input is filled first, then the row itself is tapped
  // to use the number.
  void Enter(const std::string& row, int number) {
    Do(fmt::format("scroll {0}\nwait 1\ntap {0}:input\ntype {1}\ntap {0}", row, number));
  }

  TestApp _app{{"developer.menu", "true"}};
};

// The services are given progress directly, so that the reset rows have something to clear.
TEST_F(DeveloperMenu, SetsAndResetsTheProgressInTheField) {
  TutorialService::I().Complete(InGame::TutorialTaskType::BuildTurret);
  TurretShopService::I().SetUpgradeLevel(1, 0, 2);
  Open("インゲーム");
  Enter("拠点強化レベルを設定", 3);
  EXPECT_EQ(BaseCampService::I().PlayerBaseCampDto().UpgradeLevel, 3);
  Press("チュートリアル進捗リセット");
  EXPECT_FALSE(TutorialService::I().IsCompleted(InGame::TutorialTaskType::BuildTurret));
  Press("タレットをリセット");
  EXPECT_LE(TurretShopService::I().GetSavedUpgradeLevel(1, 0), 0);
  Enter("ドローンを装備（秒数）", 5);
  // The drone is asked for 5 seconds; the limit of 7 leaves 2 to spare.
  Do("expect drone == true\nuntil drone == false 7");

  // Checked only at the end, after the stage has been reloaded, so the display has to outlive the
  // scene.
  Press("FPS表示");
  Open("CloseList");
  Open("プレイヤー情報");
  Enter("アップグレード回数を設定", 4);
  EXPECT_EQ(PlayerStatusService::I().UpgradeCount(), 4);

  Open("CloseList");
  Open("ステージ/ウェーブ情報");
  Enter("フィールドを設定", 1);
  Press("ステージ再読み込み");
  Do("wait 2\nexpect field == 1\nexpect texts has FPS:");
}

TEST_F(DeveloperMenu, RefillsTicketsAndForgetsTheLastVisit) {
  InterCoolDownService& adverts = InterCoolDownService::I();
  StatusUpgradeRewardService& boosts = StatusUpgradeRewardService::I();
  // Spending until the service reports too few keeps the test free of the starting number.
  while (adverts.HasEnoughTicket()) {
    adverts.ConsumeTicket();
  }
  boosts.SetTicket(0);
  adverts.UpdateLastActiveTime();
  boosts.UpdateLastActiveTime();

  Open("インゲーム");
  Press("最終起動日をリセット（インステクールダウン用");
  EXPECT_EQ(DBModel::I().Player.PlayerInterCoolDown.Values().front().LastActiveDate, 0);
  Press("インステチケットを補填");
  EXPECT_TRUE(adverts.HasEnoughTicket());
  Press("最終起動日をリセット（アップグレードクールダウン用");
  EXPECT_EQ(DBModel::I().Player.PlayerStatusUpgradeRewardTicket.Values().front().LastActiveDate, 0);
  Press("アップグレードチケットを補填");
  EXPECT_EQ(boosts.GetRewardLeftCount(), boosts.RewardTicketMaxCount());
}

TEST_F(DeveloperMenu, SwitchesBoostsNamesTheMasterAndRestoresPurchases) {
  Open("ステータス強化リワード");
  // Rows are found by the type that the service gives, so the test follows its list.
  for (auto& boost : StatusUpgradeRewardService::I().StatusUpgradeRewardTypeDataList()) {
    Press(boost.Type());
    EXPECT_TRUE(boost.IsActive()) << boost.Type();
  }

  Open("CloseList");
  Open("マスタ");
  Do(fmt::format("expect texts has \"マスタ環境: {}\"\nexpect texts has \"マスタバージョン: {}\"",
                 PlayerService::I().MasterEnv(), PlayerService::I().GameVersion()));

  Open("CloseList");
  Open("課金");
  Enter("課金アイテムを購入する", 1);
  // The wipe takes away the record of the purchase, so the game is awaited and the menu opened
  // anew; only the restore row may then turn 未購入 into 購入済み.
  Do("wait 2\ntap ConfirmPurchase\nwait 2\nwipe\nuntil scene == InGame\nwait 1\ntap DEV\nwait 0.1");
  Open("課金");
  Do("expect texts has 未購入");
  Press("リストア");
  Do("wait 2");
  Open("CloseList");
  Open("課金");
  Do("expect texts has 購入済み");
}

// A tap 0.1 seconds after the last one opens nothing, while one after a further 0.4 does.
TEST_F(DeveloperMenu, ItsButtonOpensAFurtherListOnlyAfterAPause) {
  const auto lists = [] { return FindComponents<DebugMenu::ListView>().size(); };
  Do("tap DEV\nwait 0.1");
  EXPECT_EQ(lists(), 1);
  Do("wait 0.3\ntap DEV\nwait 0.1");
  EXPECT_EQ(lists(), 2);
  Do("tap CloseList\nwait 0.4\nexpect texts has インゲーム");
  EXPECT_EQ(lists(), 1);
}

TEST_F(DeveloperMenu, ShowsThePremiumOffer) {
  Open("課金");
  Press("ショップを解放する");
  Press("プレミアムパックの訴求ポップアップを表示する");
  Do("until texts has \"Premium Pack\" 2");
}

}  // namespace
}  // namespace Ravelin
