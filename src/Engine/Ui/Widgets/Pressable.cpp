/*
 * Keeps the pressed state in SetPressed alone, so that the face and the time of the change stay in
 * step with it, and works out the scale from that time whenever it is drawn.
 */
#include "Engine/Ui/Widgets/Pressable.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiState.h"

namespace Engine {
namespace {

constexpr float kPressTime = 0.05f;
constexpr float kSpringTime = 0.3f;

}  // namespace

void Pressable::Describe(Fields& fields) {
  fields("interactable", _isInteractable);
  fields("greysOut", _greysOut);
  fields("face", _face);
  fields("pressDepth", _pressDepth);
  fields("pressScale", _pressScale);
}

void Pressable::SetInteractable(bool isInteractable) {
  _isInteractable = isInteractable;
  if (!isInteractable) SetPressed(false);
}

void Pressable::OnPointerDown(const PointerEvent& /*event*/) { SetPressed(_isInteractable); }

void Pressable::OnPointerUp(const PointerEvent& event) {
  // Read before the release clears it. A press that SetInteractable has called off in the meantime
  // is no longer a tap.
  const bool isTap = _isPressed && event.isClick;
  SetPressed(false);
  if (isTap) OnTap();
}

void Pressable::OnDisable() {
  PointerHandler::OnDisable();
  SetPressed(false);
}

void Pressable::Affect(UiState& state) const {
  state.isGreyedOut |= _greysOut && !_isInteractable;
  if (!state.isDrawing) return;

  const float scale = ShownScale();
  if (scale == 1) return;
  const Vec2 center = GetRect().LocalRect().Center();
  // The shift keeps the centre still: at 50 with a scale of 0.9, 5 + 45 is 50 again.
  state.toCanvas *= Compose({center * (1 - scale), 0}, {}, Vec3(scale));
}

void Pressable::SetPressed(bool isPressed) {
  // Only a real change goes on, as the face moves by a relative step: a second release would lift
  // it too far.
  if (std::exchange(_isPressed, isPressed) == isPressed) return;
  _changedAt = Time::Now(Clock::Real);
  const Vec2 travel(0, isPressed ? -_pressDepth : _pressDepth);
  if (_face) _face->SetAnchoredPosition(_face->AnchoredPosition() + travel);
}

float Pressable::ShownScale() const {
  const auto elapsed = static_cast<float>(Time::Now(Clock::Real) - _changedAt);
  if (_isPressed) return Lerp(1.f, _pressScale, elapsed / kPressTime);
  if (elapsed >= kSpringTime) return 1;

  const float t = elapsed / kSpringTime;
  // Starts at 1 and dies out. At t = 0.4 it is -0.6, which turns a press scale of 0.95 into 1.03,
  // hence the unclamped form below.
  const float wobble = std::cos(t * 2.5f * kPi) * (1 - t);
  return LerpUnclamped(1.f, _pressScale, wobble);
}

}  // namespace Engine
