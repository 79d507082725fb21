#pragma once

#include "InGame/Common/Area/AreaPopUp.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

/// A trial stand's panel: the weapon's numbers, and the buttons to buy it and to try it.
class TrialWeaponPopUp final : public AreaPopUp {
 public:
  /// The price of a weapon that is not for sale.
  static constexpr int kPriceless = 99999999;

  void Describe(Fields& fields) override;
  void Init();
  /// While it shows, the buy button follows the wallet.
  void Show() override;
  void Hide(bool isInstant) override;

  void SetWeaponName(const std::string& name) const;
  void SetDamage(float damage) const;
  void SetFireRate(float rate) const;
  void SetCost(int cost);

  Subject<> OnBuy;
  Subject<> OnTry;

 private:
  Ref<Button> _buyButton;
  Ref<Button> _tryButton;
  Ref<Text> _weaponNameText;
  Ref<Text> _damageText;
  Ref<Text> _fireRateText;
  Ref<Text> _costText;

  int _cost = kPriceless;
  Subscription _onCurrencyChangedListner;
};

}  // namespace Ravelin::InGame
