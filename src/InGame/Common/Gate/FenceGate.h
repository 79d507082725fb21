#pragma once

#include "InGame/Common/Gate/GateBase.h"

namespace Ravelin::InGame {

/// A gate of two wings. They swing even when it is asked to be instant.
class FenceGate final : public GateBase {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  Task Open(bool isInstant) override;
  Task Close(bool isInstant) override;

 private:
  void OnDamageTaken() override;
  void StopWings() const;
  void ShutWings() const;

  Ref<Transform> _leftGate;
  Ref<Transform> _rightGate;
  float _openDuration = 0.25f;
  float _openAngle = 135;
  float _closeDuration = 0.25f;
  float _damageShakeAngle = 20;
  Quat _leftClosed;
  Quat _rightClosed;
};

}  // namespace Ravelin::InGame
