#include "InGame/Tutorial/TargetArrow.h"

#include "Engine/Effects/LineRenderer.h"
#include "Engine/Tween/Tween.h"

namespace Ravelin::InGame {

namespace {

constexpr float kFadeTime = 0.5f;
/// Keeps it clear of the ground and of what is painted on that: at the survivor's feet the line
/// would pass under the road, which lies a little above the ground.
constexpr float kLift = 0.08f;

}  // namespace

REGISTER_COMPONENT(TargetArrow);

void TargetArrow::Describe(Fields& fields) {
  fields.Required("_lineRenderer", _lineRenderer);
  fields("_arrowSpeed", _arrowSpeed);
}

void TargetArrow::Init(Ref<Transform> root, Ref<Transform> target, float rootOffset,
                       float targetOffset) {
  _rootOffset = rootOffset;
  _targetOffset = targetOffset;
  SetTarget(root, target);
  EveryLateFrame([this] { UpdateArrow(); });
  Tween::Value(this, 0.f, 1.f, kFadeTime, [this](float alpha) {
    _lineRenderer->Look().startColor = kWhite.WithAlpha(alpha);
    _lineRenderer->Look().endColor = kWhite.WithAlpha(alpha);
  }).From(0);
}

void TargetArrow::SetTarget(Ref<Transform> root, Ref<Transform> target) {
  _root = root;
  _target = target;
  _watch.Clear();
  for (const Ref<Transform>& end : {root, target}) {
    if (end) end->GetObject().OnDestroyed().Subscribe(_watch, [this] { Destroy(GetObject()); });
  }
}

void TargetArrow::UpdateArrow() const {
  if (!_root || !_target) return;
  const Vec3 root = _root->Position() + kUp * kLift;
  const Vec3 back = Flat(root - _target->Position());
  const Vec3 direction = Normalized(back);
  _lineRenderer->SetEnabled(Length(back) >= _rootOffset + _targetOffset);
  _lineRenderer->SetPositions(
      std::array{root - back + direction * _targetOffset, root - direction * _rootOffset});
  _lineRenderer->Look().textureOffset =
      static_cast<float>(std::fmod(_arrowSpeed * Time::Now(), 10));
}

}  // namespace Ravelin::InGame
