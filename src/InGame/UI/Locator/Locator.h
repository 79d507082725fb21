#pragma once

#include "InGame/Common/Attackable.h"

namespace Engine {
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace Engine

namespace Ravelin::InGame {

/// Points from the screen's edge at something that is off screen, and shows its health as a ring.
class Locator final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();
  /// Either may be none.
  void SetTarget(Ref<Transform> target, Ref<Attackable> attackable);

 private:
  void OnTargetUpdate(const Ref<Transform>& target);
  void OnAttackableUpdate(const Ref<Attackable>& attackable);
  void UpdateTargetPosition(Vec3 position);
  void FadeTo(float alpha, float duration);

  Color _maxHealthColor{0, 1, 0, 1};
  Color _zeroHealthColor{1, 0, 0, 1};
  Ref<Image> _healthIndicator;
  Ref<CanvasGroup> _canvasGroup;
  Ref<RectTransform> _arrow;

  Property<Ref<Transform>> _target;
  Property<Ref<Attackable>> _attackable;
  Subscription _targetUpdater;
  /// The health subscription, and the watch that ends it with the target's object.
  Scope _healthUpdater;
  Ref<Camera> _camera;
  Ref<RectTransform> _rectTransform;
};

}  // namespace Ravelin::InGame
