/*
 * Shows a weapon upgrade's price beside one currency icon. The flag switches the coin and dollar
 * icons in opposite directions, so one call always leaves exactly one of them active, whatever was
 * shown before.
 */
#include "InGame/Inventory/CurrencyUpgradeButton.h"

#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(CurrencyUpgradeButton);

void CurrencyUpgradeButton::Describe(Fields& fields) {
  PriceButton::Describe(fields);
  fields.Required("_coinIconObj", _coinIconObj);
  fields.Required("_dollarIconObj", _dollarIconObj);
  fields.Required("_currencyText", _currencyText);
}

void CurrencyUpgradeButton::SetInfo(bool isCoinUpgrade, int amount, bool isEnoughCurrency) const {
  _coinIconObj->SetActive(isCoinUpgrade);
  _dollarIconObj->SetActive(!isCoinUpgrade);
  ShowPrice(*_currencyText, amount, isEnoughCurrency);
}

}  // namespace Ravelin::InGame
