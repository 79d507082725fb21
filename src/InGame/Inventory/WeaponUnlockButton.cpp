/*
 * Describes the dollar label on top of the fields that `PriceButton` describes for itself.
 */
#include "InGame/Inventory/WeaponUnlockButton.h"

#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WeaponUnlockButton);

void WeaponUnlockButton::Describe(Fields& fields) {
  PriceButton::Describe(fields);
  fields.Required("_dollarText", _dollarText);
}

}  // namespace Ravelin::InGame
