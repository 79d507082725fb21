#pragma once

#include "Engine/Ui/Pointer/PointerHandler.h"

namespace Engine {

/// What buttons, toggles and text fields share: they give way under a finger, on real time, and
/// turn grey when they cannot be used. A touch on such a one is swallowed.
class Pressable : public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  bool IsInteractable() const { return _isInteractable; }
  void SetInteractable(bool isInteractable);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;

 protected:
  virtual void OnTap() = 0;

  void OnDisable() override;
  void Affect(UiState& state) const override;

 private:
  void SetPressed(bool isPressed);
  float ShownScale() const;

  bool _isInteractable = true;
  bool _greysOut = true;
  /// Sinks by `_pressDepth` onto the lip below it.
  Ref<RectTransform> _face;
  float _pressDepth = 6;
  /// Of the picture only: what can be touched keeps its size.
  float _pressScale = 0.95f;

  bool _isPressed = false;
  double _changedAt = -1;
};

}  // namespace Engine
