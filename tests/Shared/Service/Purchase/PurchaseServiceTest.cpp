/*
 * Plays purchases against a sandboxed store that can fail, stay silent, defer payment, go offline
 * or let the buyer cancel. The answers given to the caller, the receipt rows in the save and the
 * store's own transactions are checked side by side, since the three can disagree after a lost
 * connection or save. A purchase is granted, noted in its receipt row and then confirmed to the
 * store. What was not confirmed is delivered again later, and the receipt rows keep it from being
 * granted twice.
 */
#include <algorithm>

#include "Engine/Scene/Scenes.h"
#include "Shared/Service/DroneService.h"
#include "Shared/Service/PlayerService.h"
#include "Shared/Service/Purchase/IapProductService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/Purchase/PurchaseService.h"
#include "Shared/Service/Shop/PurchaserModel.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"
#include "Support/ShopTest.h"

namespace Ravelin {
namespace {

using Ints = std::vector<int>;

class PurchaseTest : public ShopTest {
 protected:
  static int Dollars() { return WalletService::I().Dollar().Value(); }

  // States come in row order, so expected lists read as the history of purchases.
  static Ints Receipts() {
    Ints states;
    for (const auto& row : DBModel::I().Player.PlayerReceipt.Values()) {
      states.push_back(row.Status);
    }
    return states;
  }

  // An open transaction is one that the store still waits to have confirmed.
  auto OpenTransactions() {
    using Ledger = Platform::StoreLedger;
    return std::ranges::count(app->Sandbox().store.Ledger().Transactions(), Ledger::State::Open,
                              &Ledger::Transaction::state);
  }

  void BuyAndGoOffline(int iapId) {
    // The latency must be set before buying, so that the connection can be cut while the purchase
    // is under way. The goods still arrive and are granted, but the confirmation is lost and the
    // transaction stays open.
    app->Set("sandbox.latency", "1");
    Buy(iapId);
    app->Set("sandbox.store.online", "false");
    app->Wait(2);
    app->Set("sandbox.latency", "0");
    app->Set("sandbox.store.online", "true");
  }

  void WipeSave() {
    // The app is stopped before its save is removed, so that it cannot write the file again. The
    // store's records are left alone.
    app->Quit();
    std::filesystem::remove(app->DataFolder() / "tmp.png");
    app->Start();
    Restart();
  }
};

TEST_F(PurchaseTest, GrantsConfirmsAndReportsEachPurchase) {
  Start();
  Buy(kFortyDollars);
  Buy(kFortyDollars);
  Buy(kNoAds);
  Buy(kNoAds);
  // The second purchase of a product already owned is answered with 0 and adds neither a receipt
  // row nor a report.
  EXPECT_EQ(answers, (Ints{kSuccess, kSuccess, kSuccess, 0}));
  EXPECT_EQ(std::ranges::count(app->Sandbox().events.Names("attribution"), "transaction"), 3);

  Restart();
  EXPECT_EQ(Dollars(), 80);
  EXPECT_EQ(Receipts(), (Ints{102, 102, 102}));
  EXPECT_EQ(OpenTransactions(), 0);
}

TEST_F(PurchaseTest, OneProductCanBeSoldOutsideTheShop) {
  Start();
  EXPECT_FALSE(PurchaserModel(999).CreateShopData());
  const PurchaserModel product(kFortyDollars);
  EXPECT_EQ(product.CreateShopData().value().Type, RewardType::Dollar);
  // Both callbacks may be null; the goods are granted all the same.
  product.Purchase(nullptr, nullptr);
  app->Wait(1);
  EXPECT_EQ(Dollars(), 40);
}

TEST_F(PurchaseTest, FailsWithoutGranting) {
  Start();
  // The outcomes are used up in order, so the first payment fails. It alone leaves a receipt row,
  // as the later attempts are turned away while offline.
  app->Set("sandbox.store.payment", "fail,succeed");
  Buy(kFortyDollars);
  app->Set("sandbox.store.online", "false");
  Buy(kFortyDollars);
  Restart();
  Buy(kFortyDollars);
  Restore();
  EXPECT_EQ(answers, (Ints{0, 204, 203, 203}));
  EXPECT_EQ(Receipts(), Ints{1001});
  EXPECT_EQ(Dollars(), 0);

  const IapProductDTO* product = IapProductService::I().GetIapProduct(kFortyDollars);
  EXPECT_EQ(PurchaseService::I().GetPriceStringWithIsoCurrencyCode(product), "0");
  app->Set("sandbox.store.online", "true");
  // After a start without a connection no price is known. Restoring once the store is back also
  // brings in the prices.
  Restore();
  EXPECT_EQ(PurchaseService::I().GetPriceStringWithIsoCurrencyCode(product), "0.99USD");
}

TEST_F(PurchaseTest, ReportsACancelOnceEvenWhilePaused) {
  Start();
  // With game time almost stopped, the cancel is still answered within 3 seconds, so its wait does
  // not run on scaled time.
  Time::SetScale(0.0001f);
  app->Set("sandbox.store.buyer", "cancel");
  Buy(kFortyDollars);
  EXPECT_TRUE(answers.empty());
  app->Wait(3);
  EXPECT_EQ(answers, Ints{0});

  // When the restore fails there is nothing to wait for and the cancel is answered at once. The
  // wait that follows shows that no second answer comes.
  app->Set("sandbox.store.restore", "fail");
  Buy(kFortyDollars);
  EXPECT_EQ(answers, (Ints{0, 0}));
  app->Wait(4);
  EXPECT_EQ(answers, (Ints{0, 0}));
  EXPECT_EQ(Receipts(), (Ints{1000, 1000}));
}

TEST_F(PurchaseTest, TakesADeliveryThatFollowsACancel) {
  Start();
  // The store takes this payment without telling the app. The restore that follows the cancel
  // delivers it, and the waiting purchase of the same product then answers with success instead of
  // 0.
  app->Set("sandbox.store.payment", "silent");
  Buy(kFortyDollars);
  app->Set("sandbox.store.buyer", "cancel");
  Buy(kFortyDollars);
  app->Wait(4);
  EXPECT_EQ(answers, Ints{kSuccess});
  EXPECT_EQ(Dollars(), 40);
}

TEST_F(PurchaseTest, ANewPurchaseLeavesACancelsWaitRunning) {
  Start();
  // Paid after all, and delivered by the cancel's restore once the next purchase has begun.
  app->Set("sandbox.store.payment", "silent, succeed");
  Buy(kFortyDollars);
  app->Set("sandbox.latency", "1");
  app->Set("sandbox.store.buyer", "cancel");
  Buy(kFortyDollars);
  app->Wait(1);
  app->Set("sandbox.store.buyer", "buy");
  Buy(kNoAds);
  EXPECT_TRUE(answers.empty());
  app->Wait(4);
  EXPECT_EQ(answers, (Ints{kSuccess, kSuccess}));
  // The silent purchase's own row stays at 100; the cancelled one took the delivery.
  EXPECT_EQ(Receipts(), (Ints{100, 102, 102}));
  EXPECT_EQ(Dollars(), 40);

  // Never paid, it hears of its cancel when its own wait is over.
  app->Set("sandbox.latency", "0");
  answers.clear();
  app->Set("sandbox.store.buyer", "cancel");
  Buy(kFortyDollars);
  app->Set("sandbox.store.buyer", "buy");
  Buy(kFortyDollars);
  // The newer purchase is answered first, and the cancelled one gets its 0 only after its wait.
  EXPECT_EQ(answers, Ints{kSuccess});
  app->Wait(4);
  EXPECT_EQ(answers, (Ints{kSuccess, 0}));
  EXPECT_EQ(Dollars(), 80);
}

TEST_F(PurchaseTest, GrantsADeferredPurchaseWhenItIsPaid) {
  Start();
  app->Set("sandbox.store.defer", "true");
  Buy(kFortyDollars);
  Buy(kFortyDollars);
  // Success here means that the order was accepted, not that it was paid: no dollars have been
  // granted yet.
  EXPECT_EQ(answers, (Ints{kSuccess, kSuccess}));
  EXPECT_EQ(Dollars(), 0);

  app->Set("sandbox.store.defer", "false");
  app->Wait(1);
  EXPECT_EQ(Dollars(), 80);
  EXPECT_EQ(Receipts(), (Ints{103, 102}));
  // Both payments are granted, but only one more answer is given: 2 + 1 = 3.
  EXPECT_EQ(answers.size(), 3u);
}

TEST_F(PurchaseTest, KeepsAnotherProductsDeliveryOffThePurchase) {
  Start();
  app->Set("sandbox.store.payment", "silent");
  Buy(kFortyDollars);
  app->Set("sandbox.store.buyer", "cancel");
  Buy(kNoAds);
  app->Wait(4);
  EXPECT_EQ(answers, Ints{0});
  // The restored dollars go to their own row and are granted there, while the cancelled product
  // still answers 0.
  EXPECT_EQ(Receipts(), (Ints{103, 1000}));
  EXPECT_EQ(Dollars(), 40);
}

TEST_F(PurchaseTest, GrantsOnceWhatCouldNotBeConfirmed) {
  Start();
  BuyAndGoOffline(kFortyDollars);
  ASSERT_EQ(Dollars(), 40);
  ASSERT_EQ(OpenTransactions(), 1);

  // The cancel's restore delivers it again while a purchase of the same product is waiting.
  app->Set("sandbox.store.buyer", "cancel");
  Buy(kFortyDollars);
  app->Wait(4);
  // The repeated delivery is matched to its finished row, so it is confirmed without granting
  // another 40 or answering the waiting purchase.
  EXPECT_EQ(answers, (Ints{kSuccess, 0}));
  EXPECT_EQ(Dollars(), 40);
  EXPECT_EQ(OpenTransactions(), 0);

  // At the next start it comes with an unpaid row that it could be mistaken for.
  app->Set("sandbox.store.buyer", "buy");
  BuyAndGoOffline(kFortyDollars);
  app->Set("sandbox.store.defer", "true");
  Buy(kFortyDollars);
  Restart();
  EXPECT_EQ(Dollars(), 80);
  // The delivery belongs to the third row. Taking the unpaid fourth one for it would have granted
  // 40 dollars too many.
  EXPECT_EQ(Receipts(), (Ints{102, 1000, 102, 104}));
  EXPECT_EQ(OpenTransactions(), 0);
}

TEST_F(PurchaseTest, RestoresWhatIsOwnedOntoAWipedSave) {
  Start();
  for (const int product : {kPremium, kStarter, kFortyDollars}) {
    Buy(product);
  }
  WipeSave();
  ASSERT_FALSE(DroneService::I().IsDroneOwned());
  // Read after the wipe, so the final check counts only what the restores add. Two restores run,
  // yet the 1000 coins may come once, and the used-up dollars not at all.
  const int coins = WalletService::I().Coin().Value();
  answers.clear();
  Buy(kPremium);
  Restore();
  Restart();
  Restore();
  EXPECT_EQ(answers, (Ints{206, kSuccess, kSuccess}));
  EXPECT_TRUE(DroneService::I().IsDroneOwned());
  EXPECT_TRUE(PlayerPurchaseProductService::I().IsForeverNoAds());
  EXPECT_EQ(WalletService::I().Coin().Value(), coins + 1000);
  EXPECT_EQ(Dollars(), 0);
}

// Without a receipt row nothing shows that the goods are still owed, so the transaction is closed
// without a grant.
TEST_F(PurchaseTest, OnlyConfirmsAConsumableThatTheSaveNeverOrdered) {
  Start();
  BuyAndGoOffline(kFortyDollars);
  WipeSave();
  EXPECT_EQ(Dollars(), 0);
  EXPECT_EQ(OpenTransactions(), 0);
}

TEST_F(PurchaseTest, CountsNothingWithoutAShopRowAndRestoresTheRest) {
  tables.SetRows("iap_product",
                 "1,1,NonConsumable,ravelin.no_ads\n"
                 "2,2,NonConsumable,ravelin.premium_pack\n"
                 "3,3,NonConsumable,ravelin.premium_pack\n");
  // The only shop row sells product 2, which leaves products 1 and 3 with nothing to grant.
  // Restoring reports 1102 for that, but still goes on to grant the drone.
  tables.SetRows("shop", "1,1,1,Drone,0,1,,Purchase,0,2,none,none,null,null\n");
  Start();
  Buy(kNoAds);
  EXPECT_TRUE(DBModel::I().Player.PlayerPurchaserShop.Values().empty());
  Buy(kPremium);
  WipeSave();
  Restore();
  EXPECT_EQ(answers, (Ints{1102, kSuccess, 1102}));
  EXPECT_EQ(Receipts(), (Ints{1102, 103}));
  EXPECT_TRUE(DroneService::I().IsDroneOwned());
}

TEST_F(PurchaseTest, StartUpGrantsAnUndeliveredPurchaseOnceItsServicesRun) {
  constexpr int kRifle = 5;
  Start();
  app->Set("sandbox.store.payment", "silent");
  Buy(kStarter);
  PlayerService::I().SetShareMyData(false);
  app->Kill();

  // The consent screen keeps start-up between the store and the weapons.
  app->Set("app.first_scene", "Loading");
  app->Set("device.time_zone", "Europe/Paris");
  app->Start();
  ASSERT_TRUE(app->WaitUntil([] { return PurchaseService::I().HasPendingReceipt(); }));
  app->Wait(1);
  // The receipt waits at its first state, because the weapon it would unlock cannot be granted
  // yet.
  EXPECT_EQ(Receipts(), Ints{100});

  app->Set("device.time_zone", "Asia/Tokyo");
  // The second round shows that another start neither adds a row nor changes the state.
  for (int start = 0; start < 2; ++start) {
    app->Restart();
    ASSERT_TRUE(app->WaitUntil([] { return Scenes::I().ActiveName() == "InGame"; }));
    app->Wait(1);
    EXPECT_TRUE(WeaponService::I().IsUnlockWeapon(kRifle));
    EXPECT_EQ(Receipts(), Ints{103});
  }
}

}  // namespace
}  // namespace Ravelin
