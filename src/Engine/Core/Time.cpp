/*
 * Keeps one shared set of clock values, which BeginFrame moves on and the getters read. Game time
 * is also saved up in `unstepped`, from which TakeFixedStep pays out one step per call until it
 * returns false; the rest gives FixedStepFraction.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Math.h"

namespace Engine {
namespace {

struct State {
  double game = 0;
  double real = 0;
  double unstepped = 0;
  float gameDelta = 0;
  float realDelta = 0;
  float scale = 1;
  bool isSuspended = false;
  std::int64_t frames = 0;
  bool isHeld = false;
};

State state;

}  // namespace

double Time::Now(Clock clock) { return clock == Clock::Game ? state.game : state.real; }
float Time::Delta(Clock clock) {
  if (state.isHeld) return 0;
  return clock == Clock::Game ? state.gameDelta : state.realDelta;
}
std::int64_t Time::FrameCount() { return state.frames; }
float Time::Scale() { return state.scale; }
void Time::SetScale(float scale) { state.scale = std::max(0.f, scale); }
void Time::SetSuspended(bool isSuspended) { state.isSuspended = isSuspended; }

float Time::FixedStepFraction() {
  return Clamp01(static_cast<float>(state.unstepped) / kFixedStep);
}

void Time::Reset() { state = {}; }
void Time::HoldStill(bool isHeld) { state.isHeld = isHeld; }

void Time::BeginFrame(double realDelta) {
  const double real = std::clamp(realDelta, 0.0, kLongestFrame);
  const double game = state.isSuspended ? 0 : real * state.scale;
  state.real += real;
  state.game += game;
  state.unstepped += game;
  state.realDelta = static_cast<float>(real);
  state.gameDelta = static_cast<float>(game);
  ++state.frames;
}

bool Time::TakeFixedStep() {
  // A frame of 0.05 s pays for two steps and leaves 0.01, half a step. The tolerance can leave the
  // rest a hair below zero, which FixedStepFraction clamps to 0.
  if (state.unstepped + kTolerance < kFixedStep) return false;
  state.unstepped -= kFixedStep;
  return true;
}

}  // namespace Engine
