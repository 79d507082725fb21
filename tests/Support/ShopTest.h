#pragma once

#include <string>
#include <vector>

#include "Support/ServiceTest.h"

namespace Ravelin {

/// The services of the shop and the store as well, with a buyer who always buys.
class ShopTest : public ServiceTest {
 protected:
  /// In `answers`, beside the failure codes.
  static constexpr int kSuccess = -1;
  // Products of the bundled catalogue.
  static constexpr int kNoAds = 1;
  static constexpr int kPremium = 2;
  static constexpr int kPremiumWeek = 3;
  static constexpr int kStarter = 4;
  static constexpr int kFortyDollars = 11;

  void Start();
  void Restart(double hoursLater = 0);
  /// Each lets a few frames pass, and notes what it is told in `answers`.
  void Buy(int iapId);
  void Restore();

  std::vector<int> answers;

 private:
  void InitShop();

  Scope _scope;
};

}  // namespace Ravelin
