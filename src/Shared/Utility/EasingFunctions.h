#pragma once

/// The easing curves that game code applies by hand, for `t` from 0 to 1. The engine's
/// `Evaluate(Ease, t)` has all the others.
namespace Ravelin::EasingFunctions {

constexpr float InQuad(float t) { return t * t; }
constexpr float OutQuad(float t) { return 1 - InQuad(1 - t); }
constexpr float InCubic(float t) { return t * t * t; }

constexpr float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

}  // namespace Ravelin::EasingFunctions
