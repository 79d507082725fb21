/*
 * Drives a button whose whole look hangs on one flag, whether the price can be paid: `ShowPrice`
 * sets colours, dulling objects and clickability together, so they cannot disagree after it runs.
 */
#include "InGame/Inventory/PriceButton.h"

#include "Engine/Ui/Widgets/Button.h"
#include "Engine/Ui/Widgets/Text.h"

namespace Ravelin::InGame {

namespace {

constexpr Color kShortColor{1, 0, 0, 1};
constexpr Color kOutlineColor = Color::Hex(0x1d2747);

}  // namespace

void PriceButton::Describe(Fields& fields) { fields("_shownWhenShort", _shownWhenShort); }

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
  text.SetOutlineColor(isEnough ? kOutlineColor : kWhite);
  for (const Ref<SceneObject>& object : _shownWhenShort) {
    object->SetActive(!isEnough);
  }
  // A direct `SetInteractable` call holds only until the next price is shown, as this line sets
  // the state again.
  SetInteractable(isEnough);
}

}  // namespace Ravelin::InGame
