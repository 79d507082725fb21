#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Engine/Tasks/Wait.h"
#include "Engine/Tween/TweenSettings.h"
#include "Engine/Tween/TweenValue.h"

namespace Engine {

class Transform;
class TweenState;

/// A handle to a value that moves over time. A tween starts at once, on game time and with the ease
/// `OutQuad`, and reads its start value at its first update, after any delay. It belongs to its
/// target and ends silently with it. Handles are cheap to copy and do nothing once the tween is
/// gone.
///
///     Tween::Scale(_icon, 1, 0.5f).From(0).SetEase(Ease::OutBack);
///     co_await Tween::LocalMoveY(_gate, -2, 1).SetRelative();
class Tween {
 public:
  static constexpr int kEndless = TweenSettings::kEndless;

  Tween() = default;

  /// Moves whatever `get` reads and `set` writes. Shortcuts for components are built on this.
  template <Tweenable T, class Get, class Set>
  static Tween To(Owner target, Get get, Set set, const T& end, float duration) {
    return ToPacked(
        target, [get = std::move(get)] { return ToTweenValue<T>(get()); },
        [set = std::move(set)](const Vec4& value) mutable { set(FromTweenValue<T>(value)); },
        ToTweenValue(end), kTweenAxes<T>, duration);
  }

  /// Hands `set` each value on the way from one to the other.
  template <Tweenable T, class Set>
  static Tween Value(Owner target, const T& from, const T& to, float duration, Set set) {
    return To(target, [from] { return from; }, std::move(set), to, duration);
  }

  static Tween Move(Ref<Transform> target, Vec3 end, float duration);
  static Tween MoveX(Ref<Transform> target, float end, float duration);
  static Tween MoveY(Ref<Transform> target, float end, float duration);
  static Tween MoveZ(Ref<Transform> target, float end, float duration);
  static Tween LocalMove(Ref<Transform> target, Vec3 end, float duration);
  static Tween LocalMoveY(Ref<Transform> target, float end, float duration);
  static Tween Rotate(Ref<Transform> target, Vec3 angles, float duration,
                      Turn turn = Turn::Shortest);
  static Tween LocalRotate(Ref<Transform> target, Vec3 angles, float duration,
                           Turn turn = Turn::Shortest);
  static Tween Scale(Ref<Transform> target, Vec3 end, float duration);
  static Tween Scale(Ref<Transform> target, float end, float duration);

  // Shakes and punches work on the local values and end where they began. They ride on top of what
  // else writes these meanwhile, so something can sink and shake at once.
  static Tween ShakePosition(Ref<Transform> target, float duration, const Shake& shake = {});
  static Tween ShakeRotation(Ref<Transform> target, float duration, const Shake& shake = {});
  static Tween PunchPosition(Ref<Transform> target, Vec3 push, float duration, Punch punch = {});
  static Tween PunchRotation(Ref<Transform> target, Vec3 push, float duration, Punch punch = {});
  static Tween PunchScale(Ref<Transform> target, Vec3 push, float duration, Punch punch = {});

  /// Kills every tween and sequence made for this very target. A step of a sequence stops too, but
  /// its sequence keeps its timing and its other steps.
  static void Kill(Owner target);

  // Settings, to be made before the first update and before adding the tween to a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  Tween SetClock(Clock clock) const;
  /// The end value counts from the start value.
  Tween SetRelative() const;
  /// The duration is a speed, in units or degrees a second.
  Tween SetSpeedBased() const;
  /// It stays after completing, to be restarted.
  Tween KeepAlive() const;
  /// It also ends with this owner: the one that its callbacks capture, if that is not the target.
  Tween BindTo(Owner owner) const;

  /// Jumps to this start value at once. A number serves every axis.
  Tween From(float start) const { return StartFrom(Vec4(start)); }
  Tween From(Vec3 start) const { return StartFrom(ToTweenValue(start)); }
  Tween From(const Tweenable auto& start) const { return StartFrom(ToTweenValue(start)); }

  // Callbacks add up. None is called when the tween ends with an owner.
  /// At the first update after the delay, and again after each restart.
  Tween OnStart(std::function<void()> call) const;
  Tween OnUpdate(std::function<void()> call) const;
  Tween OnComplete(std::function<void()> call) const;

  /// Neither killed nor, unless kept alive, completed.
  bool IsActive() const;

  Tween Play() const;
  Tween Pause() const;
  /// Goes back to the start value, before the delay, and pauses.
  Tween Rewind() const;
  Tween Restart() const;
  /// Stops it where it is. It writes nothing more and does not complete.
  void Kill() const;

  /// Waits for the end. If the tween is killed or loses its target, the task goes on at the next
  /// tick; if the task is cancelled, the tween ends.
  Wait operator co_await() const;

 protected:
  /// Gives a new state to its target, paused.
  Tween(Owner target, const std::shared_ptr<TweenState>& state);

  /// Null once it has ended.
  static std::shared_ptr<TweenState> StateOf(const Tween& tween);

 private:
  static Tween Start(Owner target, const std::shared_ptr<TweenState>& state, float duration);
  static Tween ToPacked(Owner target, std::function<Vec4()> get,
                        std::function<void(const Vec4&)> set, const Vec4& end, int axisCount,
                        float duration);
  Tween StartFrom(const Vec4& start) const;
  Tween On(TweenEvent event, std::function<void()> call) const;
  template <class Action>
  Tween With(Action action) const;

  std::weak_ptr<TweenState> _state;
};

}  // namespace Engine
