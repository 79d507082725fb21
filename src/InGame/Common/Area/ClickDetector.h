/*
 * Remembers when and where the pointer went down, so that its release can be measured against
 * both.
 */
#pragma once

#include <limits>

#include "Engine/Ui/Pointer/PointerHandler.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// Tells a tap from a hold or a drag.
class ClickDetector final : public PointerHandler {
 public:
  void Describe(Fields& fields) override;
  void OnPointerDown(const PointerEvent& event) override {
    _downTime = Time::Now();
    _downPosition = event.position;
  }
  void OnPointerUp(const PointerEvent& event) override;

  Subject<> OnClicked;

 private:
  bool IsClick(Vec2 upPosition) const;

  float _mouseClickTimeThreshold = 0.2f;
  /// In pixels.
  float _mouseClickPositionThreshold = 15;
  // The lowest value makes the time since the press enormous, so a release without a press is no
  // click.
  double _downTime = std::numeric_limits<double>::lowest();
  Vec2 _downPosition;
};

}  // namespace Ravelin::InGame
