#pragma once

#include "Engine/Core/Rect.h"
#include "Engine/Ui/Pointer/PointerHandler.h"

namespace Engine {

/// A window onto a taller rectangle, which a finger drags and flings up and down and the wheel
/// turns. It runs on real time, springs back from its ends, and costs nothing at rest.
class ScrollList : public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  /// The parent of the rows. It scrolls within its own parent: this object, or a viewport in it.
  Ref<RectTransform> GetContent() const { return _content; }

  /// Off, the finger and the wheel leave it where it is.
  void SetVertical(bool isVertical) { _isVertical = isVertical; }

  /// Jumps to the top.
  void ScrollToStart();

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  bool StealsDrag(Vec2 movement) const override;
  bool OnWheel(Vec2 notches) override;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnResized() override { StartMoving(); }
  void Affect(UiState& state) const override;

 private:
  RectTransform& Window() const;
  /// One for each axis that may scroll.
  Vec2 FreeAxes() const { return Vec2(0, _isVertical); }
  /// The moves of the content after which it still fills the window, or lies at its start.
  Rect AllowedMoves() const;
  /// The move that brings the content back from beyond its ends.
  Vec2 WayBack() const;
  void Move(Vec2 by);
  void Jump(Vec2 by);
  void StartMoving();
  void Advance();

  Ref<RectTransform> _content;
  bool _isVertical = true;

  bool _isHeld = false;
  Vec2 _draggedThisFrame;
  Vec2 _velocity;
  Subscription _moving;
};

}  // namespace Engine
