#pragma once

#include <optional>

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class GateBase;

/// A fence across the field, with a gate. It opens by swinging the gate and then sinking.
class GateGroup final : public Component {
 public:
  void Describe(Fields& fields) override;
  const Ref<GateBase>& Gate() const { return _gate; }
  void Open(bool isInstant) { SetLowered(true, isInstant); }
  void Close(bool isInstant) { SetLowered(false, isInstant); }

 private:
  void OnStart() override { Prepare(); }
  /// At first use, which can come before the start.
  void Prepare();
  void SetLowered(bool isLowered, bool isInstant);
  Task Swing(bool isInstant) const;
  Task Animate();

  Ref<Transform> _gateGroupRoot;
  Ref<GateBase> _gate;
  float _lowerHeight = -1;
  float _closeDuration = 0.5f;
  /// The name of a sound effect for the animated opening.
  std::string _sound;
  bool _isLowered = false;
  std::optional<float> _standingHeight;
  Scope _motion;
};

}  // namespace Ravelin::InGame
