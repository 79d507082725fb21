#pragma once

#include <vector>

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class FootStepListner;

/// Swings legs along the way that the body really moves, whichever way it faces, so that it can
/// strafe and back away. While enabled it overrides what clips do to the legs.
class LegsAnimator final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Walk();

  /// Each is turned about its own origin, the hip. Neighbours in the list step in turn.
  std::vector<Ref<Transform>> _legs;
  Ref<FootStepListner> _listener;
  /// The way covered by one step.
  float _stride = 0.9f;
  /// Degrees to either side.
  float _swing = 42;

  Vec3 _lastPosition;
  /// In the body's own space, and shorter than 1 while it starts or stops.
  Vec3 _heading;
  /// Counts steps.
  float _phase = 0;
};

}  // namespace Ravelin::InGame
