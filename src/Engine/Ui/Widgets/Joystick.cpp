/*
 * Turns the finger's distance from a floating centre into a direction, and moves the base and the
 * knob to match.
 */
#include "Engine/Ui/Widgets/Joystick.h"

#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(Joystick);

void Joystick::Describe(Fields& fields) {
  fields.Required("base", _base);
  fields.Required("knob", _knob);
  fields("radius", _radius);
  fields("deadZone", _deadZone);
}

float Joystick::PixelRadius() const { return _radius * GetTransform().WorldScale().x; }

void Joystick::OnPointerDown(const PointerEvent& event) { OnDrag(event); }

void Joystick::OnDrag(const PointerEvent& event) {
  const Vec2 finger = GetRect().ScreenToLocal(event.position);
  // With no centre yet, the finger itself serves, so a touch begins with no pull.
  Vec2 pull = finger - _center.value_or(finger);
  if (Length(pull) > _radius) pull = Normalized(pull) * _radius;
  // At a radius of 80, a finger 100 to the right gives a pull of 80, and the centre moves 20 after
  // it.
  _center = finger - pull;
  _direction = Length(pull) > _deadZone * _radius ? pull / _radius : Vec2();

  _base->GetObject().SetActive(true);
  _base->GetTransform().SetLocalPosition({*_center, 0});
  _knob->SetAnchoredPosition(pull);
}

void Joystick::OnDisable() {
  PointerHandler::OnDisable();
  Release();
}

void Joystick::Release() {
  _center.reset();
  _direction = {};
  if (_base) _base->GetObject().SetActive(false);
}

}  // namespace Engine
