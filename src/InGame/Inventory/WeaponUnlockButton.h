#pragma once

#include "InGame/Inventory/PriceButton.h"

namespace Ravelin::InGame {

/// Unlocks a weapon for dollars.
class WeaponUnlockButton final : public PriceButton {
 public:
  void Describe(Fields& fields) override;
  void SetInfo(int cost, bool isEnough) const { ShowPrice(*_dollarText, cost, isEnough); }

 private:
  Ref<Text> _dollarText;
};

}  // namespace Ravelin::InGame
