#pragma once

#include "Engine/Ui/Pointer/PointerHandler.h"

namespace Engine {

/// A stick that appears wherever a finger lands on its graphic, and trails after one that pulls
/// further than it reaches.
class Joystick : public PointerHandler {
 public:
  void Describe(Fields& fields) override;

  /// At most 1 long, and zero within the dead zone.
  Vec2 Direction() const { return _direction; }
  float Horizontal() const { return _direction.x; }
  float Vertical() const { return _direction.y; }
  /// How far a finger moves on the screen for a full push.
  float PixelRadius() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { Release(); }
  bool YieldsToWorld() const override { return true; }

 protected:
  void OnWake() override { Release(); }
  void OnDisable() override;

 private:
  void Release();

  /// A child of this object; the knob is a child of the base.
  Ref<RectTransform> _base;
  Ref<RectTransform> _knob;
  float _radius = 80;
  float _deadZone = 0.08f;

  /// None while no finger holds it.
  std::optional<Vec2> _center;
  Vec2 _direction;
};

}  // namespace Engine
