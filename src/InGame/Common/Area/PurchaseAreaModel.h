#pragma once

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// What is still to pay at a purchase circle.
class PurchaseAreaModel : public Model {
 public:
  const ReadOnlyProperty<int>& Price() const { return _price; }
  /// Every price of 0 counts as a purchase.
  void SetPrice(int price) {
    _price.Set(std::max(price, 0));
    if (price <= 0) OnPurchase.Emit();
  }
  int CalcCoinsToSpend(int coins) const { return std::min(coins, _price.Value()); }
  /// Answers with the coins that were too many.
  int SpendCoins(int coins) {
    const int surplus = coins - CalcCoinsToSpend(coins);
    SetPrice(_price.Value() - coins);
    return surplus;
  }

  const ReadOnlyProperty<bool>& IsMaxLevel() const { return _isMaxLevel; }
  void SetIsMaxLevel(bool isMaxLevel) { _isMaxLevel.Set(isMaxLevel); }

  Subject<> OnPurchase;

 private:
  Property<int> _price{10};
  Property<bool> _isMaxLevel;
};

}  // namespace Ravelin::InGame
