#pragma once

#include <vector>

#include "Shared/Prelude.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

/// A button that shows a price, and is red and out of use while the player cannot pay it.
class PriceButton : public Component {
 public:
  void Describe(Fields& fields) override;
  /// Takes the place of every earlier listener.
  void OnClickButton(Callback<> action);
  void SetInteractable(bool isInteractable) const;

 protected:
  void ShowPrice(Text& text, int amount, bool isEnough) const;

 private:
  /// They dull the button; greying it out whole would take the red from the price.
  std::vector<Ref<SceneObject>> _shownWhenShort;
};

}  // namespace Ravelin::InGame
