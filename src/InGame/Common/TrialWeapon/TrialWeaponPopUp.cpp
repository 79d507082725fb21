/*
 * Shows a trial weapon's numbers and turns clicks on its two buttons into events for the stand.
 * From Show to Hide, a wallet subscription decides whether the buy button can be pressed.
 */
#include "InGame/Common/TrialWeapon/TrialWeaponPopUp.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Text.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(TrialWeaponPopUp);

void TrialWeaponPopUp::Describe(Fields& fields) {
  AreaPopUp::Describe(fields);
  fields.Required("_buyButton", _buyButton);
  fields.Required("_tryButton", _tryButton);
  fields.Required("_weaponNameText", _weaponNameText);
  fields.Required("_damageText", _damageText);
  fields.Required("_fireRateText", _fireRateText);
  fields.Required("_costText", _costText);
}

void TrialWeaponPopUp::Init() {
  InitPanel();
  _buyButton->OnClick().Subscribe(this, [this] { OnBuy.Emit(); });
  _tryButton->OnClick().Subscribe(this, [this] { OnTry.Emit(); });
}

void TrialWeaponPopUp::Show() {
  AreaPopUp::Show();
  // A second Show without a Hide in between must not leave two wallet listeners.
  _onCurrencyChangedListner.Dispose();
  // The cost is read when the wallet changes, so SetCost alone does not refresh the button. At a
  // cost of 500, 499 dollars disable it and 500 enable it.
  _onCurrencyChangedListner = WalletService::I().Dollar().Subscribe(
      this, [this](int dollars) { _buyButton->SetInteractable(dollars >= _cost); });
}

void TrialWeaponPopUp::Hide(bool isInstant) {
  AreaPopUp::Hide(isInstant);
  _onCurrencyChangedListner.Dispose();
}

void TrialWeaponPopUp::SetWeaponName(const std::string& name) const {
  _weaponNameText->SetText(name);
}

void TrialWeaponPopUp::SetDamage(float damage) const {
  _damageText->SetText(fmt::format("{}", damage));
}

void TrialWeaponPopUp::SetFireRate(float rate) const {
  _fireRateText->SetText(fmt::format("{}", rate));
}

void TrialWeaponPopUp::SetCost(int cost) {
  _cost = cost;
  _costText->SetText(fmt::format("{}", cost));
}

}  // namespace Ravelin::InGame
