/*
 * Works out how far the body moved since the last frame and turns that distance into a leg angle,
 * so the gait follows real travel and not a clock. Walk runs late in each frame, eases _heading
 * toward the direction of travel, advances _phase, reports a step to the listener and then poses
 * the legs.
 */
#include "InGame/Character/Skin/Component/LegsAnimator.h"

#include "InGame/Character/Skin/Component/FootStepListner.h"
#include "Shared/Utility/AdvancedMath.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(LegsAnimator);

void LegsAnimator::Describe(Fields& fields) {
  fields.Required("_legs", _legs);
  fields("_listener", _listener);
  fields("_stride", _stride);
  fields("_swing", _swing);
}

void LegsAnimator::OnWake() {
  EveryLateFrame([this] { Walk(); });
}

void LegsAnimator::OnEnable() {
  // Starting from the present position keeps distance covered while disabled from counting as one
  // huge stride.
  _lastPosition = GetTransform().Position();
  _heading = {};
}

void LegsAnimator::OnDisable() {
  for (const Ref<Transform>& leg : _legs) {
    if (leg) leg->SetLocalRotation({});
  }
}

void LegsAnimator::Walk() {
  constexpr float kResponse = 14;
  const Vec3 position = GetTransform().Position();
  const Vec3 moved = Flat(position - std::exchange(_lastPosition, position));
  const Vec3 direction = GetTransform().InverseTransformDirection(Normalized(moved));
  _heading = AdvancedMath::InterpTo(_heading, direction, Time::Delta(), kResponse);

  const int stepBefore = static_cast<int>(_phase);
  // _phase stays from 0 up to 2, one unit per step. With a stride of 0.9, moving 0.45 adds 0.5:
  // from 1.8 it wraps to 0.3, and the step changes from 1 to 0.
  _phase = Repeat(_phase + Ratio(Length(moved), _stride), 2);
  const int step = static_cast<int>(_phase);
  if (step != stepBefore && _listener) _listener->LegAnimatorStepEvent(step);

  float angle = std::cos(_phase * kPi) * _swing * Length(_heading);
  for (const Ref<Transform>& leg : _legs) {
    leg->SetLocalRotation(AngleAxis(angle, Cross(_heading, kUp)));
    angle = -angle;
  }
}

}  // namespace Ravelin::InGame
