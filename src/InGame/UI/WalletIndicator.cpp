/*
 * Writes a balance as text and restarts an optional animation when the number rises.
 */
#include "InGame/UI/WalletIndicator.h"

#include "Engine/Animation/TweenAnimation.h"
#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WalletIndicator);

void WalletIndicator::Describe(Fields& fields) {
  fields.Required("_text", _text);
  fields("_gainAnimation", _gainAnimation);
}

void WalletIndicator::SetAmount(int amount) {
  // The first amount has nothing to compare with, so it never animates; after 50, 80 does and 20
  // does not.
  if (_gainAnimation && _amount && amount > *_amount) _gainAnimation->Restart();
  _amount = amount;
  _text->SetText(std::to_string(amount));
}

}  // namespace Ravelin::InGame
