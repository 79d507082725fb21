#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine

namespace Ravelin::InGame {

enum class ItemType { None, Coin, Dollar };

/// A "+N" above the player that sums up a burst of pick-ups of one kind.
class CollectibleIndicator final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();

  ItemType GetItemType() const { return _itemType; }
  void Add(int amount);

  Subject<int> OnAdd;

 private:
  void SetAmount(int amount);
  void Bump();
  void Hide();

  ItemType _itemType = ItemType::None;
  Ref<Text> _amountText;
  Ref<CanvasGroup> _canvasGroup;
  Ref<RectTransform> _animRect;
  float _showDuration = 0.1f;
  float _hideDuration = 0.5f;
  float _hideDelay = 2;
  int _amount = 0;
  float _originalAnimRectY = 0;
};

}  // namespace Ravelin::InGame
