#include "InGame/Inventory/PriceButton.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin::InGame {

namespace {

constexpr Color kShortColor{1, 0, 0, 1};

}  // namespace

void PriceButton::OnClickButton(Callback<> action) {
  const Ref<Button> button = GetComponent<Button>();
  button->RemoveAllListeners();
  button->OnClick().Subscribe(this, [action] { action(); });
}

void PriceButton::SetInteractable(bool isInteractable) const {
  GetComponent<Button>()->SetInteractable(isInteractable);
}

void PriceButton::ShowPrice(Text& text, int amount, bool isEnough) const {
  text.SetText(std::to_string(amount));
  text.SetColor(isEnough ? kWhite : kShortColor);
  SetInteractable(isEnough);
}

}  // namespace Ravelin::InGame
