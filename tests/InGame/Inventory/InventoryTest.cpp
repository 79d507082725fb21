
/*
 * Opens the inventory from the HUD and checks what taps, videos and direct calls do to wallet,
 * weapons and survivor. `Open` sets the balances first, so a test can give exactly the price or
 * one unit less and see which purchases go through. Results are read from the services rather than
 * from the panel, except where the test is about what a cell shows. `OddPrices` runs the same
 * screen with its own upgrade rows.
 */
#include "Common/Messages.h"
#include "Engine/Ui/Ui.h"
#include "InGame/Inventory/CharacterPreview.h"
#include "InGame/Inventory/InventoryPanelVM.h"
#include "InGame/Inventory/WeaponCellVM.h"
#include "InGame/UI/ScreenTest.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/WeaponService.h"

namespace Ravelin::InGame {

namespace {

constexpr int kPistol = 1;
constexpr int kShotgun = 2;

class Inventory : public ScreenTest {
 protected:
  // An assertion that fails in here only leaves this helper, not the calling test, which then goes
  // on with the panel closed.
  void Open(int coins, int dollars = 0) {
    WalletService::I().SetCoin(coins);
    WalletService::I().SetDollar(dollars);
    Hud().ShowInventoryButton();
    ASSERT_TRUE(Play("wait 0.1\ntap Inventory\nwait 0.5"));
  }

  static int Dollars() { return WalletService::I().Dollar().Value(); }
  static int PistolLevel() { return WeaponService::I().GetWeaponLevel(kPistol); }
  static int Upgrades() { return PlayerStatusService::I().UpgradeCount(); }
};

/// The pistol's levels cost nothing at all, then dollars; the shotgun has no rows.
class OddPrices : public Inventory {
 protected:
  void SetUp() override {
    // The rows are replaced before the base fixture sets up, so that the game starts with them.
    tables.SetRows("weapon_upgrade",
                   "1,1,1,0,0,10,2,0,0,1,1,1\n"
                   "2,1,2,0,5,11,1.9,6,0,1,1,1\n"
                   "3,1,3,0,0,12,2,6,0,1,1,1\n");
    Inventory::SetUp();
  }
};

TEST_F(Inventory, TakesTheHudsPlaceAndPausesUntilClosed) {
  Open(0);
  EXPECT_TRUE(IsPaused());
  EXPECT_FALSE(Hud().GetObject().IsActiveSelf());
  EXPECT_TRUE(FindComponent<CharacterPreview>());

  ASSERT_TRUE(Play("expect banner == false\ntap Close\nwait 0.5\nexpect banner == true"));
  EXPECT_FALSE(IsPaused());
  // The preview lives only as long as the panel, so closing must remove it from the scene as well.
  EXPECT_FALSE(FindComponent<CharacterPreview>());
}

TEST_F(Inventory, WeaponTakesOnlySoManyVideosBetweenPaidUpgrades) {
  Open(0);
  ASSERT_TRUE(WatchVideo("UpgradeWeaponByVideo"));
  ASSERT_TRUE(WatchVideo("UpgradeWeaponByVideo"));
  // The two videos took the pistol from level 1 to 3. Without coins this tap must change nothing.
  ASSERT_TRUE(Play("tap UpgradeWeapon"));
  EXPECT_EQ(PistolLevel(), 3);

  // A level's row holds the price of leaving that level, so row 3 pays for the step to 4. Paying
  // also makes videos available again.
  WalletService::I().SetCoin(WeaponService::I().GetWeaponUpgradeDto(kPistol, 3)->Coin);
  ASSERT_TRUE(Play("tap UpgradeWeapon"));
  EXPECT_EQ(PistolLevel(), 4);
  EXPECT_EQ(Coins(), 0);
  EXPECT_TRUE(WeaponService::I().CanUpgradeByAd(kPistol));
}

TEST_F(Inventory, UnlockingTakesDollarsAndEquips) {
  const int price = WeaponService::I().GetWeaponDto(kShotgun)->UnlockDollar;
  // Scripts tap by name, so the shotgun's button gets a name of its own to be told apart from
  // other cells' buttons.
  root->FindDescendant("SGCell")->FindDescendant("Unlock")->SetName("UnlockShotgun");
  Open(0, price - 1);
  // One dollar short, neither the button nor the cell itself may equip the shotgun.
  ASSERT_TRUE(Play("tap UnlockShotgun\ntap Shotgun"));
  EXPECT_EQ(WeaponService::I().EquipWeaponId(), kPistol);

  WalletService::I().AddDollar(1);
  ASSERT_TRUE(Play("tap UnlockShotgun"));
  EXPECT_EQ(WeaponService::I().EquipWeaponId(), kShotgun);
  EXPECT_EQ(Dollars(), 0);

  ASSERT_TRUE(Play("tap Pistol"));
  EXPECT_EQ(WeaponService::I().EquipWeaponId(), kPistol);
}

TEST_F(Inventory, ACellUnlockedWithoutATapStillPaysEquipsAndTellsTheHud) {
  Scope scope;
  int notices = 0;
  Bus::Receive<UpdateInventoryNoti>().Subscribe(scope, [&] { ++notices; });
  const int price = WeaponService::I().GetWeaponDto(kShotgun)->UnlockDollar;
  Open(0, price);
  SceneObject& cell = *root->FindDescendant("SGCell");
  // Called directly, without the button: payment, equipping and the notice must therefore come
  // from the cell and not from the tap's handler.
  cell.GetComponent<WeaponCellVM>()->Unlock();
  EXPECT_TRUE(WeaponService::I().IsUnlockWeapon(kShotgun));
  EXPECT_EQ(WeaponService::I().EquipWeaponId(), kShotgun);
  EXPECT_EQ(Dollars(), 0);
  EXPECT_EQ(notices, 1);
  EXPECT_FALSE(cell.FindDescendant("Unlock")->IsActiveSelf());
}

TEST_F(Inventory, ACellSpellsOutTheNextLevelWhileThereIsOne) {
  struct NextLevel {
    float spacing;
    int chevrons;
    std::string price;
  };
  const auto nextLevel = [this](const char* cellName) {
    SceneObject& cell = *root->FindDescendant(cellName);
    SceneObject& stats = *cell.FindDescendant("Stats");
    NextLevel next{
        stats.GetComponent<VerticalLayout>()->Spacing(), 0,
        cell.FindDescendant("WasPrice")->FindDescendant("Amount")->GetComponent<Text>()->GetText()};
    for (const char* stat : {"Damage", "Speed", "Distance"}) {
      // Adds one for each visible mark, so 3 means that all three stats announce a next value.
      next.chevrons += stats.FindDescendant(stat)->FindDescendant("Next")->IsActiveSelf();
    }
    return next;
  };
  const int coinPrice = WeaponService::I().GetWeaponUpgradeDto(kPistol, 1)->Coin;
  Open(0);
  NextLevel pistol = nextLevel("HGCell");
  EXPECT_EQ(pistol.spacing, 5);
  EXPECT_EQ(pistol.chevrons, 3);
  EXPECT_EQ(pistol.price, std::to_string(coinPrice));
  ASSERT_TRUE(Play("expect texts has Free"));
  const NextLevel shotgun = nextLevel("SGCell");
  // A locked weapon has no next values to show and its stats close up, whereas a weapon at its
  // last level keeps the spacing of 5.
  EXPECT_EQ(shotgun.spacing, 0);
  EXPECT_EQ(shotgun.chevrons, 0);

  // Further up, a level is sold for dollars, and the last has nothing after it.
  const int levels = std::ssize(WeaponService::I().GetWeaponUpgradeList(kPistol));
  int dollarLevel = 1;
  // Looks for the first level without a coin price and stops at the last level at the latest. The
  // assertion below makes sure that a dollar level was found before it.
  while (dollarLevel < levels && WeaponService::I().GetWeaponUpgradeDto(kPistol, dollarLevel)->Coin)
    ++dollarLevel;
  ASSERT_LT(dollarLevel, levels);
  while (PistolLevel() < dollarLevel)
    WeaponService::I().UpgradeWeapon(kPistol);
  // The amount is not compared with anything. It differs from the later 2, so that the balance
  // really changes each time before the cell is read again.
  WalletService::I().SetDollar(1);
  pistol = nextLevel("HGCell");
  EXPECT_EQ(pistol.price,
            std::to_string(WeaponService::I().GetWeaponUpgradeDto(kPistol, dollarLevel)->Dollar));
  EXPECT_EQ(pistol.chevrons, 3);

  while (PistolLevel() < levels)
    WeaponService::I().UpgradeWeapon(kPistol);
  WalletService::I().SetDollar(2);
  pistol = nextLevel("HGCell");
  EXPECT_EQ(pistol.spacing, 5);
  EXPECT_EQ(pistol.chevrons, 0);
}

TEST_F(Inventory, SurvivorUpgradesOnceALevelForCoinsAndAtAnyTimeForAVideo) {
  PlayerStatusService& status = PlayerStatusService::I();
  // Fills the experience bar once, which earns the survivor a level and with it one upgrade for
  // coins.
  status.AddExp(status.MaxExp().Value());
  // Read before the purchase, because the price may differ once an upgrade has been made.
  const int price = status.GetUpgradeCoinCount();
  Open(1000);
  ASSERT_TRUE(Play("tap UpgradeSurvivor"));
  EXPECT_EQ(Upgrades(), 1);

  ASSERT_TRUE(WatchVideo("UpgradeSurvivorByVideo"));
  EXPECT_EQ(Upgrades(), 2);
  // Only one price is missing after two upgrades, so the video cost no coins.
  EXPECT_EQ(Coins(), 1000 - price);
}

TEST_F(OddPrices, PricesFallBackToCoinsAndTheBadgeTestsTheLevelsOwnCurrency) {
  Open(10);
  // The -5% is the step from 2 to 1.9 between the first two rows. The shotgun has no rows, so its
  // name must not appear.
  ASSERT_TRUE(Play("expect texts has -5%\nexpect texts has +0%\nexpect texts lacks Shotgun"));
  // Two taps gain one level and use up the ten coins. Level 2 is priced in dollars, and there are
  // none, so the badge stays off too.
  ASSERT_TRUE(Play("tap UpgradeWeapon\ntap UpgradeWeapon"));
  EXPECT_EQ(PistolLevel(), 2);
  EXPECT_EQ(Coins(), 0);
  EXPECT_FALSE(Hud().HasAnyInventoryUpgrade());

  // Exactly the 5 dollars of the second row: the badge lights up with no coins at all, and the
  // purchase leaves nothing.
  WalletService::I().SetDollar(5);
  EXPECT_TRUE(Hud().HasAnyInventoryUpgrade());
  ASSERT_TRUE(Play("tap UpgradeWeapon\nexpect texts has MAX"));
  EXPECT_EQ(PistolLevel(), 3);
  EXPECT_EQ(Dollars(), 0);
}

}  // namespace

}  // namespace Ravelin::InGame
