/*
 * Checks the limits of the wallet's balances and the delayed saving of picked-up money, reading
 * both again after a restart.
 */
#include <climits>

#include "Shared/Service/WalletService.h"
#include "Support/ServiceTest.h"

namespace Ravelin {
namespace {

using WalletServiceTest = ServiceTest;

WalletService& Wallet() { return WalletService::I(); }

TEST_F(WalletServiceTest, BalancesNeitherGoNegativeNorWrap) {
  Start();
  Wallet().SetCoin(-3);
  Wallet().AddCoin(10);
  Wallet().AddCoin(-5);
  // Asking for 11 out of 10 takes nothing at all, rather than leaving 0.
  Wallet().RemoveCoin(11);
  Wallet().RemoveCoin(-1);
  EXPECT_EQ(Wallet().Coin().Value(), 10);
  Wallet().AddDollar(INT_MAX);
  Wallet().AddDollar(7);
  Wallet().RemoveCoin(10);

  Restart();
  EXPECT_EQ(Wallet().Coin().Value(), 0);
  EXPECT_EQ(Wallet().Dollar().Value(), INT_MAX);
}

TEST_F(WalletServiceTest, PickUpsAreSavedHalfASecondAfterTheLast) {
  const auto pickUpAndWait = [&](double seconds) {
    Wallet().AddDollar(1, false);
    for (int i = 0; i < 3; ++i) {
      // A gap of 0.3 seconds is shorter than the half second, so each pick-up puts the save off
      // again: 0.4 seconds after the last one nothing is stored yet, 0.6 seconds after it
      // everything is.
      app->Wait(0.3);
      Wallet().AddCoin(1, true, true);
    }
    EXPECT_EQ(Wallet().Coin().Value(), 3);
    app->Wait(seconds);
    Restart();
  };
  Start();
  pickUpAndWait(0.4);
  EXPECT_EQ(Wallet().Coin().Value(), 0);
  pickUpAndWait(0.6);
  EXPECT_EQ(Wallet().Coin().Value(), 3);
  // A 2 here would mean that the dollar of the first round had been saved too.
  EXPECT_EQ(Wallet().Dollar().Value(), 1);
}

}  // namespace

}  // namespace Ravelin
