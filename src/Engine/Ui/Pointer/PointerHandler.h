#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"
#include "Engine/Ui/UiElement.h"

namespace Engine {

/// A finger on a widget. Positions are screen pixels from the bottom-left.
struct PointerEvent {
  int64_t finger = 0;
  Vec2 position;
  Vec2 pressPosition;
  /// Since the last event.
  Vec2 delta;
  /// On release: whether the finger was lifted, and not taken away, over what it had pressed.
  bool isClick = false;
};

/// Answers the touches that land on a graphic of its own object or of one below it. It follows one
/// finger at a time, from `OnPointerDown` to `OnPointerUp`, unless it is disabled in between.
class PointerHandler : public UiElement {
 public:
  virtual void OnPointerDown(const PointerEvent& /*event*/) {}
  virtual void OnDrag(const PointerEvent& /*event*/) {}
  virtual void OnPointerUp(const PointerEvent& /*event*/) {}

  /// Whether it takes over a finger that pressed something inside it and now moves like this.
  virtual bool StealsDrag(Vec2 /*movement*/) const { return false; }
  /// Whether it used the turn; if not, the next handler above is asked.
  virtual bool OnWheel(Vec2 /*notches*/) { return false; }
  /// Whether the widgets of canvases in the world come before it.
  virtual bool YieldsToWorld() const { return false; }
};

}  // namespace Engine
