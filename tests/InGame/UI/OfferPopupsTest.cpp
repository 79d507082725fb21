
/*
 * Opens the popups that offer a new weapon or a boost over the in-game screens, and checks what a
 * tap costs and when the game runs again. The tests prepare the services, open a popup, give it
 * half a second to appear and then tap. Afterwards they compare coins, tickets, closes and the
 * pause state.
 */
#include "InGame/UI/Popup/StatusUpgradeRewardPopup.h"
#include "InGame/UI/Popup/UnlockWeaponPopup.h"
#include "InGame/UI/ScreenTest.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/WeaponService.h"

namespace Ravelin::InGame {

namespace {

constexpr int kShotgun = 2;

class OfferPopups : public ScreenTest {
 protected:
  Ref<StatusUpgradeRewardPopup> OfferBoosts() {
    const auto popup = PopupManager::Instance()->Create<StatusUpgradeRewardPopup>();
    popup->Init(1);
    // Subscribed before Show, so a close during the opening would be counted too.
    popup->OnClose().Subscribe(scope, [this] { ++closes; });
    popup->Show();
    app->Wait(0.5);
    return popup;
  }

  int closes = 0;
};

TEST_F(OfferPopups, NewWeaponIsUpgradedOnlyWhenPaidForAndNotOnceClosing) {
  WeaponService& weapons = WeaponService::I();
  weapons.UnlockWeapon(kShotgun);
  WalletService::I().SetCoin(10000);
  UnlockWeaponPopup::Open(kShotgun);
  ASSERT_TRUE(Play("wait 0.5\ntap Upgrade"));
  EXPECT_EQ(Coins(), 10000 - weapons.GetWeaponUpgradeDto(kShotgun, 1)->Coin);

  // The button does not hear of this.
  WalletService::I().SetCoin(0);
  // The price is no longer covered, so the level must stay at 2, where the paid upgrade took it
  // from 1.
  ASSERT_TRUE(Play("tap Upgrade"));
  EXPECT_EQ(weapons.GetWeaponLevel(kShotgun), 2);

  ASSERT_TRUE(Play("tap Equip\nwait 0.5"));
  EXPECT_EQ(weapons.EquipWeaponId(), kShotgun);

  WalletService::I().SetCoin(10000);
  UnlockWeaponPopup::Open(kShotgun);
  // Upgrade follows Close without a wait, so it reaches a popup that is still closing. The 10000
  // coins rule out a refusal for lack of money.
  ASSERT_TRUE(Play("wait 0.5\ntap Close\ntap Upgrade\nwait 0.5"));
  EXPECT_EQ(Coins(), 10000);
  EXPECT_FALSE(IsPaused());
}

TEST_F(OfferPopups, VideoBuysOneBoostForOneTicket) {
  StatusUpgradeRewardService& boosts = StatusUpgradeRewardService::I();
  const int tickets = boosts.GetRewardLeftCount();
  OfferBoosts();
  ASSERT_TRUE(Play("expect texts has +50%\nexpect texts has x2\nexpect texts has \"5/5 Left\""));
  ASSERT_TRUE(WatchVideo("TakeBoost"));

  EXPECT_EQ(std::ranges::count_if(boosts.StatusUpgradeRewardTypeDataList(),
                                  &StatusUpgradeRewardTypeData::IsActive),
            1);
  EXPECT_EQ(boosts.GetRewardLeftCount(), tickets - 1);
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(IsPaused());
}

TEST_F(OfferPopups, ClosingBoostOfferIsDeadAndGivesBackOnlyItsOwnPauses) {
  // This pause is the test's own, held besides the popup's. Close and Hide together may give back
  // just the popup's, so the game is still paused afterwards and a single Resume sets it going.
  TimeManager::Instance()->Pause();
  const auto popup = OfferBoosts();
  ASSERT_TRUE(Play("tap Close"));
  popup->Hide();
  ASSERT_TRUE(Play("tap TakeBoost\nwait 1\nexpect advert == None"));
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(IsPaused());
  TimeManager::Instance()->Resume();
  EXPECT_FALSE(IsPaused());
}

}  // namespace

}  // namespace Ravelin::InGame
