#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Tween/TweenState.h"

namespace Engine {

/// Turns a rotation to Euler angles. A relative turn adds them, and always goes the full way.
class TurnTween : public TweenState {
 public:
  using Getter = std::function<Quat()>;
  using Setter = std::function<void(const Quat&)>;

  TurnTween(Getter get, Setter set, const Vec3& angles, Turn turn);

  void StartFrom(const Vec4& angles) override;

 private:
  float ReadStart() override;
  void Show(int loop, double time) override;

  Getter _get;
  Setter _set;
  Turn _turn;
  Vec3 _startAngles{};
  Vec3 _endAngles;
  Quat _start{};
  Quat _end{};
  bool _isStartGiven = false;
};

}  // namespace Engine
