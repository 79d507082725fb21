/*
 * Holds three observable flags about the capture of a stage's area, which views subscribe to and
 * change through the setters. No setter touches another flag, so whoever writes them has to keep
 * them consistent and in a sensible order.
 */
#pragma once

#include "Shared/MVVM/Model.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// How far the taking of a stage's capture area has come.
class CaptureAreaModel : public Model {
 public:
  const ReadOnlyProperty<bool>& IsCaptured() const { return _isCaptured; }
  void SetIsCaptured(bool isCaptured) { _isCaptured.Set(isCaptured); }
  const ReadOnlyProperty<bool>& CanCapture() const { return _canCapture; }
  void SetCanCapture(bool canCapture) { _canCapture.Set(canCapture); }
  const ReadOnlyProperty<bool>& IsCapturing() const { return _isCapturing; }
  void SetIsCapturing(bool isCapturing) { _isCapturing.Set(isCapturing); }

 private:
  Property<bool> _isCaptured;
  Property<bool> _canCapture;
  Property<bool> _isCapturing;
};

}  // namespace Ravelin::InGame
