/*
 * Builds a tween from fields set in a template and keeps its handle for playing, pausing and
 * rewinding. Play and Restart go through GetTween, which creates the tween on first use and again
 * once the old one is no longer active. Create picks the kind of tween by type, and CreateForValue
 * handles values that are looked up by name. With autoPlay, enabling the component restarts the
 * tween and disabling it pauses it.
 */
#include "Engine/Animation/TweenAnimation.h"

#include "Engine/Animation/Animatable.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(TweenAnimation);

void ReadValue(const Data& data, TweenAnimation::Amount& amount) {
  amount.value = ReadAnimatedValue(data);
}

void TweenAnimation::Describe(Fields& fields) {
  fields("type", _type);
  fields("target", _target);
  fields("value", _valueName);
  fields("from", _from);
  fields("to", _to);
  fields("duration", _duration);
  fields("delay", _delay);
  fields("ease", _ease);
  fields("loops", _loops);
  fields("loopType", _loopType);
  fields("vibrato", _vibrato);
  fields("relative", _isRelative);
  fields("clock", _clock);
  fields("autoPlay", _playsWhileEnabled);
}

void TweenAnimation::OnEnable() {
  if (_playsWhileEnabled) Restart();
}

void TweenAnimation::OnDisable() {
  if (_playsWhileEnabled) Pause();
}

Tween TweenAnimation::GetTween() {
  // While the tween is active its settings stay as they were when it was built; changed fields
  // count only for the next one.
  if (_tween.IsActive()) return _tween;
  _tween = Create(_target ? *_target : GetTransform())
               .SetDelay(_delay)
               .SetLoops(_loops, _loopType)
               .SetClock(_clock)
               .KeepAlive()
               .BindTo(this);
  // Without a written ease the tween keeps its own default.
  if (_ease) _tween.SetEase(*_ease);
  if (_isRelative) _tween.SetRelative();
  if (_from) _tween.From(_from->value);
  return _tween;
}

Tween TweenAnimation::Create(Transform& target) const {
  // Transforms need three components, so the fourth is dropped here; CreateForValue passes on all
  // four.
  const Vec3 to = _to.value;
  const Punch punch{.vibrato = _vibrato};
  // A shake has no destination: the "to" field gives its axes instead.
  const Shake shake{.vibrato = _vibrato, .axes = to};
  switch (_type) {
    case Type::Move:
      return Tween::Move(target, to, _duration);
    case Type::LocalMove:
      return Tween::LocalMove(target, to, _duration);
    case Type::LocalRotate:
      return Tween::LocalRotate(target, to, _duration, Turn::Full);
    case Type::Scale:
      return Tween::Scale(target, to, _duration);
    case Type::PunchPosition:
      return Tween::PunchPosition(target, to, _duration, punch);
    case Type::PunchRotation:
      return Tween::PunchRotation(target, to, _duration, punch);
    case Type::PunchScale:
      return Tween::PunchScale(target, to, _duration, punch);
    case Type::ShakePosition:
      return Tween::ShakePosition(target, _duration, shake);
    case Type::ShakeRotation:
      return Tween::ShakeRotation(target, _duration, shake);
    case Type::Value:
      break;
  }
  return CreateForValue(target);
}

Tween TweenAnimation::CreateForValue(Transform& target) const {
  const SceneObject& object = target.GetObject();
  auto value = FindAnimatedValue(object, _valueName);
  // The lookup is on the target's object, which need not be the one that holds this component. An
  // unknown name throws out of Play, Restart or OnEnable.
  if (!value) throw ContentError(object.Path() + " has no value \"" + _valueName + "\" to animate");
  return Tween::Value(target, value->current, _to.value, _duration, std::move(value->set));
}

}  // namespace Engine
