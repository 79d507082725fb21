#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Ease.h"

namespace Engine {

/// What a looping tween does when it reaches its end.
enum class LoopType {
  Restart,      ///< Jumps back to the start.
  Yoyo,         ///< Runs backwards. Each way counts as one loop.
  Incremental,  ///< Goes on from the end by the same amount again.
};

/// Which way a rotation takes.
enum class Turn {
  Shortest,  ///< At most half a turn, about one axis.
  Full,      ///< Each Euler angle goes all the way to its number: 720 is two turns.
};

/// A jitter in random directions.
struct Shake {
  float strength = 1;
  int vibrato = 10;       ///< Jolts in a second.
  float randomness = 90;  ///< Degrees by which a jolt may stray from straight back.
  bool fadeOut = true;
  Vec3 axes{1, 1, 1};  ///< Scales the jolts: {1, 1, 0} stays in the plane of a canvas.
};

/// A push that swings back and forth and dies away.
struct Punch {
  int vibrato = 10;      ///< Swings in a second.
  float elasticity = 1;  ///< How far it swings past its rest, from 0 to 1.
};

/// The moments at which a tween calls back.
enum class TweenEvent { Start, Update, Complete };

/// What the `Set...` functions of `Tween` choose.
struct TweenSettings {
  static constexpr int kEndless = -1;

  double duration = 0;
  double delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  Clock clock = Clock::Game;
  bool relative = false;
  bool speedBased = false;
  bool kept = false;
};

}  // namespace Engine
