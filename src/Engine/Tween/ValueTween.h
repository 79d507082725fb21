#pragma once

#include <functional>

#include "Engine/Core/Math.h"
#include "Engine/Tween/TweenState.h"

namespace Engine {

/// Moves a value in a straight line from where it is to an end value.
class ValueTween : public TweenState {
 public:
  using Getter = std::function<Vec4()>;
  using Setter = std::function<void(const Vec4&)>;

  ValueTween(Getter get, Setter set, const Vec4& end, int axisCount);

  void StartFrom(const Vec4& start) override;

 private:
  float ReadStart() override;
  void Show(int loop, double time) override;

  Getter _get;
  Setter _set;
  Vec4 _start{};
  Vec4 _end;
  int _axisCount;
  bool _isStartGiven = false;
};

}  // namespace Engine
