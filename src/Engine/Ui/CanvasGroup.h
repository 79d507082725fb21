#pragma once

#include "Engine/Animation/Animatable.h"
#include "Engine/Ui/UiElement.h"

namespace Engine {

/// Fades a rectangle with all that is in it, and can take it out of reach.
class CanvasGroup : public UiElement, public Animatable {
 public:
  void Describe(Fields& fields) override;

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

  /// When off, its graphics still take touches but nothing answers them.
  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

  /// When off, touches pass through to what lies behind.
  void SetTouchable(bool isTouchable) { _isTouchable = isTouchable; }

  /// "alpha".
  std::optional<AnimatedValue> FindAnimatedValue(std::string_view name) override;

 protected:
  void Affect(UiState& state) const override;

 private:
  float _alpha = 1;
  bool _isInteractable = true;
  bool _isTouchable = true;
};

}  // namespace Engine
