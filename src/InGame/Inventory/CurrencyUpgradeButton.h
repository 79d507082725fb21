#pragma once

#include "InGame/Inventory/PriceButton.h"

namespace Ravelin::InGame {

/// Buys a weapon's next level, for coins or for dollars.
class CurrencyUpgradeButton final : public PriceButton {
 public:
  void Describe(Fields& fields) override;
  void SetInfo(bool isCoinUpgrade, int amount, bool isEnoughCurrency) const;

 private:
  Ref<SceneObject> _coinIconObj;
  Ref<SceneObject> _dollarIconObj;
  Ref<Text> _currencyText;
};

}  // namespace Ravelin::InGame
