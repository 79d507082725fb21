#pragma once

namespace Engine {

/// How a movement speeds up and slows down. After `Linear`, each family comes as in, out, in-out.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The progress made after the share `t` of the time: exactly 0 at 0 and 1 at 1. In between, the
/// back and elastic eases overshoot.
float Evaluate(Ease ease, float t);

}  // namespace Engine
