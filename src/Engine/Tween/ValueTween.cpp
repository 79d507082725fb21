/*
 * Reads the start through the getter unless StartFrom gave one, then writes points on the line
 * from start to end through the setter.
 */
#include "Engine/Tween/ValueTween.h"

#include <utility>

namespace Engine {

ValueTween::ValueTween(Getter get, Setter set, const Vec4& end, int axisCount)
    : _get(std::move(get)), _set(std::move(set)), _end(end), _axisCount(axisCount) {}

void ValueTween::StartFrom(const Vec4& start) {
  for (int axis = 0; axis < _axisCount; ++axis) {
    _start[axis] = start[axis];
  }
  _isStartGiven = true;
  _set(start);
}

float ValueTween::ReadStart() {
  if (!_isStartGiven) _start = _get();
  // The end becomes absolute here: start 3 with a relative end of 2 gives 5.
  if (settings.relative) _end += _start;
  return glm::distance(_start, _end);
}

void ValueTween::Show(int loop, double time) {
  const float progress = Progress(loop, time);
  // Rounding must not leave the value a hair away from its end.
  _set(progress == 1 ? _end : _start + (_end - _start) * progress);
}

}  // namespace Engine
