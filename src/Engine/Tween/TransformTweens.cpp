// The shortcuts of `Tween` for transforms. A tween ends with its transform, so its getter and
// setter can hold a plain reference.

#include "Engine/Scene/Transform.h"
#include "Engine/Tween/TurnTween.h"
#include "Engine/Tween/Tween.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/Tween/WobbleTween.h"

namespace Engine {
namespace {

/// One value of a transform, by its getter and setter.
template <class T, T (Transform::*Get)() const, void (Transform::*Set)(T)>
struct Access {
  static auto Getter(Transform& transform) {
    return [&transform] { return (transform.*Get)(); };
  }
  static auto Setter(Transform& transform) {
    return [&transform](const T& value) { (transform.*Set)(value); };
  }
};

using WorldPosition = Access<Vec3, &Transform::Position, &Transform::SetPosition>;
using LocalPosition = Access<Vec3, &Transform::LocalPosition, &Transform::SetLocalPosition>;
using WorldRotation = Access<Quat, &Transform::Rotation, &Transform::SetRotation>;
using LocalRotation = Access<Quat, &Transform::LocalRotation, &Transform::SetLocalRotation>;
using LocalScale = Access<Vec3, &Transform::LocalScale, &Transform::SetLocalScale>;

// The getter is only handed over here, not called, so a delayed move does not fix its start when
// it is made.
template <class Value>
Tween AllAxes(Transform& target, Vec3 end, float duration) {
  return Tween::To(target, Value::Getter(target), Value::Setter(target), end, duration);
}

// Each write reads the whole vector anew and replaces one component, so tweens on different axes
// of one transform can run together. With the value at (1, 2, 3), writing 5 to axis 0 sets (5, 2,
// 3), and whatever has moved y or z in the meantime stays.
template <class Value, int Axis>
Tween OneAxis(Transform& target, float end, float duration) {
  const auto get = [&target] { return Value::Getter(target)()[Axis]; };
  const auto set = [&target](float coordinate) {
    Vec3 value = Value::Getter(target)();
    value[Axis] = coordinate;
    Value::Setter(target)(value);
  };
  return Tween::To(target, get, set, end, duration);
}

template <class Value>
std::shared_ptr<TweenState> Turning(Transform& target, Vec3 angles, Turn turn) {
  return std::make_shared<TurnTween>(Value::Getter(target), Value::Setter(target), angles, turn);
}

/// Offsets a vector from its rest. An axis that someone else has written rests there from then on.
template <class Value>
std::shared_ptr<TweenState> Wobbling(Transform& target, std::vector<Vec3> path) {
  // Read when the wobble is made, not at its first update. A write during the delay still counts,
  // as the first call of `set` compares the value with `written`.
  Vec3 rest = Value::Getter(target)();
  const auto set = [&target, rest, written = rest](const Vec3& offset) mutable {
    const Vec3 current = Value::Getter(target)();
    // The comparison is exact and goes axis by axis. With x resting at 2, an offset of 0.5 writes
    // 2.5. If x still reads 2.5 at the next call, the rest stays 2; if something has set it to 7,
    // the rest becomes 7 and an offset of 0.25 writes 7.25.
    rest = glm::mix(current, rest, glm::equal(current, written));
    written = rest + offset;
    Value::Setter(target)(written);
  };
  return std::make_shared<WobbleTween>(target.GetIdentity(), typeid(Value), set, std::move(path));
}

// The rotation is compared as a whole, so a write from elsewhere replaces the entire rest and not
// just one axis.
std::shared_ptr<TweenState> WobblingRotation(Transform& target, std::vector<Vec3> path) {
  Quat rest = target.LocalRotation();
  const auto set = [&target, rest, written = rest](const Vec3& angles) mutable {
    if (target.LocalRotation() != written) rest = target.LocalRotation();
    // Multiplied on the right, so the offset turns about the axes of the rest rotation.
    target.SetLocalRotation(rest * Euler(angles));
    // Read back rather than computed, so that a change the setter makes to the value, such as
    // rounding, is not taken for a write from elsewhere at the next call.
    written = target.LocalRotation();
  };
  return std::make_shared<WobbleTween>(target.GetIdentity(), typeid(LocalRotation), set,
                                       std::move(path));
}

std::vector<Vec3> PathOf(const Shake& shake, float duration) {
  return WobbleTween::Path(shake, duration, TweenRunner::I().ShakeRandom());
}

}  // namespace

Tween Tween::Move(Ref<Transform> target, Vec3 end, float duration) {
  return AllAxes<WorldPosition>(*target, end, duration);
}

Tween Tween::MoveX(Ref<Transform> target, float end, float duration) {
  return OneAxis<WorldPosition, 0>(*target, end, duration);
}

Tween Tween::MoveY(Ref<Transform> target, float end, float duration) {
  return OneAxis<WorldPosition, 1>(*target, end, duration);
}

Tween Tween::MoveZ(Ref<Transform> target, float end, float duration) {
  return OneAxis<WorldPosition, 2>(*target, end, duration);
}

Tween Tween::LocalMove(Ref<Transform> target, Vec3 end, float duration) {
  return AllAxes<LocalPosition>(*target, end, duration);
}

Tween Tween::LocalMoveY(Ref<Transform> target, float end, float duration) {
  return OneAxis<LocalPosition, 1>(*target, end, duration);
}

// Goes through `Start` instead of `To`, since a turn needs its own state to choose between the
// shortest way and full Euler angles.
Tween Tween::Rotate(Ref<Transform> target, Vec3 angles, float duration, Turn turn) {
  return Start(target, Turning<WorldRotation>(*target, angles, turn), duration);
}

Tween Tween::LocalRotate(Ref<Transform> target, Vec3 angles, float duration, Turn turn) {
  return Start(target, Turning<LocalRotation>(*target, angles, turn), duration);
}

Tween Tween::Scale(Ref<Transform> target, Vec3 end, float duration) {
  return AllAxes<LocalScale>(*target, end, duration);
}

Tween Tween::Scale(Ref<Transform> target, float end, float duration) {
  return Scale(target, Vec3(end), duration);
}

// `Start` already plays the tween with the default ease, but nothing is shown before the runner's
// next update, so the linear ease holds from the first frame. The duration goes in twice: into the
// path, whose jolts are counted per second, and into the tween itself.
Tween Tween::ShakePosition(Ref<Transform> target, float duration, const Shake& shake) {
  return Start(target, Wobbling<LocalPosition>(*target, PathOf(shake, duration)), duration)
      .SetEase(Ease::Linear);
}

Tween Tween::ShakeRotation(Ref<Transform> target, float duration, const Shake& shake) {
  return Start(target, WobblingRotation(*target, PathOf(shake, duration)), duration)
      .SetEase(Ease::Linear);
}

// Unlike the shakes, the punches keep the default ease `OutQuad`.
Tween Tween::PunchPosition(Ref<Transform> target, Vec3 push, float duration, Punch punch) {
  return Start(target, Wobbling<LocalPosition>(*target, WobbleTween::Path(punch, duration, push)),
               duration);
}

Tween Tween::PunchRotation(Ref<Transform> target, Vec3 push, float duration, Punch punch) {
  return Start(target, WobblingRotation(*target, WobbleTween::Path(punch, duration, push)),
               duration);
}

Tween Tween::PunchScale(Ref<Transform> target, Vec3 push, float duration, Punch punch) {
  return Start(target, Wobbling<LocalScale>(*target, WobbleTween::Path(punch, duration, push)),
               duration);
}

}  // namespace Engine
