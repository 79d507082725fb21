#pragma once

#include <cstdint>

namespace Engine {

/// Game time follows the time scale; real time does not.
enum class Clock { Game, Real };

/// The engine's clocks, in seconds. They stand still during a frame.
class Time {
 public:
  /// The game time that one fixed step stands for.
  static constexpr float kFixedStep = 0.02f;
  /// No frame counts as longer than this.
  static constexpr double kLongestFrame = 0.1;
  /// Sums of frame times fall a hair short of round figures; a moment this near counts as reached.
  static constexpr double kTolerance = 5e-7;

  static double Now(Clock clock = Clock::Game);
  /// The length of this frame. Fixed steps use `kFixedStep` instead.
  static float Delta(Clock clock = Clock::Game);
  static std::int64_t FrameCount();

  static float Scale();
  /// Takes effect from the next frame, and survives scene loads. Negative counts as 0.
  static void SetScale(float scale);
  /// Stops game time without touching the scale, for when something of the host's covers the game.
  static void SetSuspended(bool isSuspended);

  /// How far game time has run beyond the last fixed step, from 0 to 1 of a step.
  static float FixedStepFraction();

 private:
  friend class Runtime;
  static void Reset();
  static void BeginFrame(double realDelta);
  static bool TakeFixedStep();
  /// Makes this frame's deltas zero for a pass that must settle things without moving them on.
  static void HoldStill(bool isHeld);
};

}  // namespace Engine
