/*
 * Turns a rotation in one of two ways: by slerp between two quaternions, or by mixing Euler
 * angles, which can go through whole turns. `ReadStart` settles both ends in both forms before
 * `Show` picks one. A relative turn is switched to the full way there.
 */
#include "Engine/Tween/TurnTween.h"

#include <cmath>
#include <utility>

namespace Engine {
namespace {

/// Between -180 and 180, so that a rotation a hair below zero does not count as a whole turn.
Vec3 SignedAngles(const Quat& rotation) {
  // Takes 359 to -1 and 190 to -170.
  const Vec3 angles = ToEuler(rotation);
  return angles - 360.f * glm::round(angles / 360.f);
}

}  // namespace

TurnTween::TurnTween(Getter get, Setter set, const Vec3& angles, Turn turn)
    : _get(std::move(get)), _set(std::move(set)), _turn(turn), _endAngles(angles) {}

void TurnTween::StartFrom(const Vec4& angles) {
  _startAngles = angles;
  _isStartGiven = true;
  _set(Euler(_startAngles));
}

float TurnTween::ReadStart() {
  if (!_isStartGiven) _startAngles = SignedAngles(_get());
  // A relative 720 from 30 ends at 750, which as a quaternion would be the same rotation as 30.
  if (settings.relative) {
    _endAngles += _startAngles;
    _turn = Turn::Full;
  }
  _start = Euler(_startAngles);
  _end = Euler(_endAngles);
  return _turn == Turn::Full ? glm::distance(_startAngles, _endAngles) : Angle(_start, _end);
}

void TurnTween::Show(int loop, double time) {
  const float progress = Progress(loop, time);
  _set(_turn == Turn::Full ? Euler(glm::mix(_startAngles, _endAngles, progress))
                           : glm::normalize(glm::slerp(_start, _end, progress)));
}

}  // namespace Engine
