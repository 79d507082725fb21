/*
 * Computes easing curves from one formula per family, the ease-in, and derives the other
 * directions by mirroring it. The public function settles both ends and `Linear` first, then
 * splits the enum value into family and direction. The formulas therefore only see shares from 0
 * to 1.
 */
#include "Engine/Tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// The order must match that of `Ease`, since values are converted by arithmetic.
enum class Family { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };
enum class Direction { In, Out, InOut };

constexpr int kDirectionCount = 3;
constexpr float kHalfTurn = std::numbers::pi_v<float>;
constexpr float kExpoSteepness = 10;
constexpr float kElasticPeriod = 0.3f;
constexpr float kBackOvershoot = 1.70158f;  // Swings a tenth past the end.

/// The height of a ball that is dropped from 1 and bounces three times, each half as long.
float BallHeight(float t) {
  constexpr float kFallsInAll = 2.75f;
  float time = t * kFallsInAll + 1;  // The drop is the second half of an arc.
  float halfArc = 1;
  // Each pass skips one finished arc. For `t` = 0.6 the time is 2.65; less the first arc of 2 that
  // leaves 0.65 in an arc of length 1, at height 0.65 * 0.35 = 0.2275. The lower limit stops at
  // the fourth arc, so rounding cannot begin a fifth.
  while (time > 2 * halfArc && halfArc > 0.125f) {
    time -= 2 * halfArc;
    halfArc /= 2;
  }
  return time * (2 * halfArc - time);
}

float EaseIn(Family family, float t) {
  switch (family) {
    case Family::Sine:
      return 1 - std::cos(t * kHalfTurn / 2);
    case Family::Quad:
      return t * t;
    case Family::Cubic:
      return t * t * t;
    case Family::Quart:
      return t * t * t * t;
    case Family::Quint:
      return t * t * t * t * t;
    case Family::Expo:
      // Gives about 0.001 at 0 rather than 0, which is why `Evaluate` answers the ends itself.
      return std::exp2(kExpoSteepness * (t - 1));
    case Family::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Family::Elastic:
      // The cosine is 1 at `t` = 1, so the swings grow toward the end and finish on it.
      return EaseIn(Family::Expo, t) * std::cos((t - 1) * 2 * kHalfTurn / kElasticPeriod);
    case Family::Back:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Family::Bounce:
      return BallHeight(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;

  // `OutCubic` is 8 and `InSine` 1, so the index is 7: family 7 / 3 = 2, `Cubic`, and direction 7
  // % 3 = 1, `Out`.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const auto family = static_cast<Family>(index / kDirectionCount);
  switch (static_cast<Direction>(index % kDirectionCount)) {
    case Direction::In:
      return EaseIn(family, t);
    case Direction::Out:
      return 1 - EaseIn(family, 1 - t);
    case Direction::InOut:
      // Two half-size copies that meet at 0.5. `InOutQuad` at 0.75 gives 1 - 0.5 * 0.5 / 2 =
      // 0.875.
      return t < 0.5f ? EaseIn(family, 2 * t) / 2 : 1 - EaseIn(family, 2 - 2 * t) / 2;
  }
  return t;
}

}  // namespace Engine
