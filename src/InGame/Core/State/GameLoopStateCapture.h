#pragma once

#include "InGame/Core/State/BaseGameLoopState.h"

namespace Ravelin::InGame {

/// How the stages of a scene are taken.
enum class CaptureAreaType { FlagPole, DestroyAllSpawners };

/// A stage without enemies waits to be taken.
class GameLoopStateCapture final : public BaseGameLoopState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::Capture; }
  void Describe(Fields& fields) override;
  void OnEnter() override;

  CaptureAreaType GetCaptureAreaType() const { return _captureAreaType; }

 private:
  void ListenForFlagPoleCapture();
  void ListenForSpawnerDestroy();
  void OnCaptured();

  float _showPopUpDelay = 1;
  CaptureAreaType _captureAreaType = CaptureAreaType::DestroyAllSpawners;
  Ref<TargetArrow> _captureArrow;
};

}  // namespace Ravelin::InGame
