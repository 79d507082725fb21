/*
 * Tests the circles at the camp where the survivor pays by standing: coins drain into an upgrade
 * or into healing. Each test sets the wallet, teleports the player into a circle and then watches
 * coins, camp level or the circle's own signals as the real game loop runs. Payment takes time, so
 * the helpers wait for coins to change rather than expect it at once.
 */
#include "Engine/Ui/Widgets/Text.h"
#include "InGame/Common/Area/HealAreaVM.h"
#include "InGame/Common/Area/PurchaseAreaVM.h"
#include "InGame/Common/Area/StayArea.h"
#include "InGame/Core/GameLoopTest.h"
#include "Shared/Service/BaseCampService.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {
namespace {

/// The camp's first two levels cost 60 each, and the third 500.
class CampCircles : public GameLoopTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StartAt(kPlainStage));
    app->Wait(1);
  }

  template <class T>
  static T& Circle() {
    // Looked up in the running game on each call, so a reference from before a restart must not be
    // kept.
    return *Game().Camp().GetObject().GetComponentInChildren<T>();
  }
  static int Coins() { return WalletService::I().Coin().Value(); }
  static int Level() { return Game().Loop().BaseCamp->UpgradeLevel().Value(); }

  /// Stands in the circle with coins to spare until the first of them is gone.
  bool StartPaying(const Component& circle) {
    // More than any single level costs, so the wallet cannot run dry while a test watches the
    // payment.
    constexpr int kPlenty = 1000;
    WalletService::I().SetCoin(kPlenty);
    StandAt(circle);
    return app->WaitUntil([] { return Coins() < kPlenty; }, 3);
  }
  bool IsCharging() {
    // The count is captured before the wait begins. A false answer takes the full two seconds, and
    // a gain of coins would count as charging too.
    return app->WaitUntil([before = Coins()] { return Coins() != before; }, 2);
  }
};

TEST_F(CampCircles, TwoLevelsAtOnePriceAreBothPaidFor) {
  // One short of two levels: 60 buy the first and the other 59 go into the second. With the wallet
  // empty the level is 1 and a single coin is owed, which the next step supplies.
  WalletService::I().SetCoin(119);
  StandAt(Circle<PurchaseAreaVM>());
  ASSERT_TRUE(Play("until coins == 0 10"));
  EXPECT_EQ(Level(), 1);
  WalletService::I().SetCoin(1);
  ASSERT_TRUE(Play("until coins == 0 2"));
  EXPECT_EQ(Level(), 2);
}

TEST_F(CampCircles, ALevelThatIsSetAgainAsksItsWholePrice) {
  ASSERT_TRUE(StartPaying(Circle<PurchaseAreaVM>()));
  StandAside();
  app->Wait(0.2);
  const BaseCampModel& camp = *Game().Loop().BaseCamp;
  const int price = camp.GetCurrentUpgradeData()->UpgradePrice;
  // Price is what is still owed, so a part payment has lowered it below the level's full price.
  // Setting the same level again must bring it back.
  ASSERT_LT(camp.PurchaseArea->Price().Value(), price);
  BaseCampService::I().SetUpgradeLevel(Level());
  EXPECT_EQ(camp.PurchaseArea->Price().Value(), price);
}

TEST_F(CampCircles, ABoughtLevelPopsTheBuildingToTheScaleItHad) {
  BaseCampModel& camp = *Game().Loop().BaseCamp;
  Transform& building = Game().Camp().GetObject().FindDescendant("Building")->GetTransform();
  building.SetLocalScale(1.5f);
  camp.Upgrade();
  app->Wait(0.05);
  EXPECT_LT(building.LocalScale().x, 1.5f) << "it grows from nothing";
  // Comes while the building is still small from the first pop. Had the second pop taken the scale
  // of that moment as its goal, the building would stay too small.
  camp.Upgrade();
  app->Wait(0.5);
  EXPECT_EQ(camp.UpgradeLevel().Value(), 2);
  EXPECT_NEAR(building.LocalScale().x, 1.5f, 1e-4) << "also when the second came during the first";
}

TEST_F(CampCircles, TheLastLevelWritesMaxThenStartsTheStayAgainAndHidesIt) {
  const auto levels = static_cast<int>(BaseCampService::I().BaseCampDataList().size());
  // With the four rows of the fixture's table this is level 2, whose upgrade costs 500 and leads
  // to level 3, the last.
  BaseCampService::I().SetUpgradeLevel(levels - 2);
  const PurchaseAreaVM& circle = Circle<PurchaseAreaVM>();
  StayArea& stay = *circle.GetObject().GetComponentInChildren<StayArea>();
  const Text& label = *circle.GetObject().FindDescendant("Caption")->GetComponent<Text>();
  ASSERT_TRUE(StartPaying(circle));
  // The stay must be running before the listeners below are added, so that its first beginning is
  // not among the things heard.
  ASSERT_TRUE(app->WaitUntil([&] { return stay.StayTimeScale().Value() == 1; }, 2));

  std::vector<std::string> heard;
  const auto hear = [&](std::string_view what) {
    // Caption and visibility are read inside the callback, since the order of the writes around
    // each signal is what the test checks.
    heard.push_back(fmt::format("{} {} {}", what, label.GetText(),
                                stay.GetObject().IsActiveSelf() ? "shown" : "hidden"));
  };
  Scope scope;
  stay.OnStayEnd.Subscribe(scope, [&] { hear("end"); });
  stay.OnStayBegin.Subscribe(scope, [&] { hear("begin"); });
  stay.OnComplete.Subscribe(scope, [&] { hear("complete"); });
  ASSERT_TRUE(
      app->WaitUntil([] { return Game().Loop().BaseCamp->IsMaxUpgradeLevel().Value(); }, 30));
  // The caption already reads MAX at the first end. The stay begins once more before the circle is
  // hidden, and hiding it ends that stay. No "complete" is heard.
  EXPECT_THAT(heard, testing::ElementsAre("end MAX shown", "begin MAX shown", "end MAX hidden"));

  const int coins = Coins();
  app->Wait(2);
  // The player still stands where the circle was, with coins left over, yet nothing more is taken.
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(stay.StayTimeScale().Value(), 0);
}

TEST_F(CampCircles, APaymentRestsDuringThePause) {
  ASSERT_TRUE(StartPaying(Circle<PurchaseAreaVM>()));
  ASSERT_TRUE(Play("tap Pause\nuntil time_scale < 0.001 1"));
  ASSERT_EQ(Level(), 0) << "the payment is still under way";
  EXPECT_FALSE(IsCharging());
  ASSERT_TRUE(Play("tap Resume"));
  EXPECT_TRUE(app->WaitUntil([] { return Level() == 1; }, 2));
}

TEST_F(CampCircles, OneThatIsSwitchedOffUnderThePlayerStopsCharging) {
  // The heal circle charges only if there is something to heal, so the camp is left almost dead.
  Camp().SetHealth(1);
  for (const Component* circle :
       std::initializer_list<Component*>{&Circle<HealAreaVM>(), &Circle<PurchaseAreaVM>()}) {
    ASSERT_TRUE(StartPaying(*circle));
    circle->GetObject().SetActive(false);
    EXPECT_FALSE(IsCharging());
    // The player leaves while the circle is off, so the circle has to forget them without seeing
    // them go.
    StandAside();
    circle->GetObject().SetActive(true);
    EXPECT_FALSE(IsCharging()) << "it remembers a player who has left";
  }
}

}  // namespace
}  // namespace Ravelin::InGame
