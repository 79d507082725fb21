/*
 * Keeps a pointer near the screen's edge for a target that is out of view. SetTarget feeds two
 * properties, whose handlers replace the position updater and the health subscriptions. Each
 * position update projects the target into viewport space, chooses a fade, then places and turns
 * the arrow. The health ring runs separately, driven by changes in the target's health.
 */
#include "InGame/UI/Locator/Locator.h"

#include "Engine/Render/Camera.h"
#include "Engine/Ui/Ui.h"
#include "InGame/Common/HealthBar/HealthBar.h"

namespace Ravelin::InGame {

namespace {

/// Shares of the screen.
constexpr float kMargin = 0.075f;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr float kShowTime = 0.5f;
constexpr float kHideTime = 0.2f;

}  // namespace

REGISTER_COMPONENT(Locator);

void Locator::Describe(Fields& fields) {
  fields("_maxHealthColor", _maxHealthColor);
  fields("_zeroHealthColor", _zeroHealthColor);
  fields.Required("_healthIndicator", _healthIndicator);
  fields.Required("_canvasGroup", _canvasGroup);
  fields.Required("_arrow", _arrow);
}

void Locator::Init() {
  // The camera comes before the subscriptions because the target handler reads it.
  _camera = Camera::Main();
  _rectTransform = RectTransform::Of(GetObject());
  _target.Subscribe(this, [this](const auto& target) { OnTargetUpdate(target); });
  _attackable.Subscribe(this, [this](const auto& attackable) { OnAttackableUpdate(attackable); });
}

void Locator::SetTarget(Ref<Transform> target, Ref<Attackable> attackable) {
  // The target must be set first: its handler clears the health scope, and the attackable handler
  // reads the target to watch its object.
  _target.Set(target);
  _attackable.Set(attackable);
}

void Locator::OnTargetUpdate(const Ref<Transform>& target) {
  _targetUpdater.Dispose();
  // With nothing to point at, the pointer hides without a fade. The old updater is already
  // disposed, so it cannot bring the pointer back.
  if (!target || !_camera) return FadeTo(0, 0);
  // The health shown belonged to the old target; a new attackable, if any, follows at once.
  _healthUpdater.Clear();
  _targetUpdater = Every(Phase::FrameStreams, target,
                         [this, target] { UpdateTargetPosition(target->Position()); });
}

void Locator::OnAttackableUpdate(const Ref<Attackable>& attackable) {
  _healthUpdater.Clear();
  if (!attackable) return;
  // A change in either value redraws the ring; 30 health of 120 fills a quarter.
  CombineLatest(attackable->Health(), attackable->MaxHealth(), &Ratio)
      .Subscribe(_healthUpdater, [this](float share) {
        _healthIndicator->SetFillAmount(share);
        _healthIndicator->SetColor(HealthColor(_zeroHealthColor, _maxHealthColor, share));
      });
  // The ring keeps its last state once the target's object is gone.
  if (const Ref<Transform>& target = _target.Value()) {
    target->GetObject().OnDestroyed().Subscribe(_healthUpdater, [this] { _healthUpdater.Clear(); });
  }
}

void Locator::UpdateTargetPosition(Vec3 position) {
  const Vec3 projected = _camera->WorldToViewport(position);
  Vec2 point(projected);
  // The unit direction always leaves the viewport: a target behind and directly to the right gives
  // (1.5, 0.5), which is later clamped to (0.925, 0.5).
  if (projected.z <= 0) {
    // Behind the camera the projection is mirrored; go by the true direction, well off screen.
    point = kMiddle + Normalized(Vec2(_camera->GetTransform().InverseTransformPoint(position)));
  }

  const bool isOnScreen =
      projected.z > 0 && point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1;
  isOnScreen ? FadeTo(0, kHideTime) : FadeTo(1, kShowTime);
  _rectTransform->SetAnchor(Anchor::At(glm::clamp(point, kMargin, 1 - kMargin)));
  const Vec2 direction = point - kMiddle;
  // The added 90 degrees suit an arrow drawn pointing down: straight down is -90, so it ends at 0.
  _arrow->GetTransform().SetLocalEulerAngles(
      {0, 0, Degrees(std::atan2(direction.y, direction.x)) + 90});
}

void Locator::FadeTo(float alpha, float duration) {
  Tween::Kill(_canvasGroup);
  if (_canvasGroup->Alpha() != alpha) UiTween::Fade(_canvasGroup, alpha, duration);
}

}  // namespace Ravelin::InGame
