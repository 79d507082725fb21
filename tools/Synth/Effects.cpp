/*
 * Works in place on a signal, running the stages the recipe asked for. The constructor turns the
 * optional fields into settings, and an absent echo or reverb stays empty and is skipped.
 * Distortion comes first, so echoes repeat the distorted sound and the reverb covers both. Delay
 * lines live only within a call, so one object can treat many signals.
 */
#include "Synth/Effects.h"

#include <cmath>

#include "Synth/Filter.h"

namespace Synth {
namespace {

constexpr float kEchoSpread = 0.6f;
// In frames; primes, so that no two reflections keep falling together.
constexpr std::array<std::size_t, 6> kReflections{1097, 1237, 1381, 1523, 1697, 1871};
constexpr std::array<std::size_t, 3> kDiffusions{613, 389, 173};
constexpr std::size_t kRightSideOffset = 30;
constexpr float kDiffusionGain = 0.6f;
constexpr float kWallBrightness = 0.55f;
constexpr float kReverbLowCut = 220;

/// Adds to `wet` the sound of `dry` bouncing between two walls, duller each time.
void Reflect(const std::vector<float>& dry, std::size_t delay, float time,
             std::vector<float>& wet) {
  // A loop makes time * kSampleRate / delay passes in `time` seconds, and this factor multiplied
  // over that many passes gives kDiedAway. Long and short loops thus fade together.
  const float feedback = std::pow(kDiedAway, static_cast<float>(delay) / (time * kSampleRate));
  // Echoes fading by f carry 1 / (1 - f * f) times the energy, so this evens out the loops
  // whatever their feedback.
  const float gain = std::sqrt((1 - feedback * feedback) / kReflections.size());
  std::vector<float> line(delay);
  float dulled = 0;
  for (std::size_t i = 0, at = 0; i < dry.size(); ++i, at = at + 1 == delay ? 0 : at + 1) {
    wet[i] += line[at] * gain;
    dulled += (line[at] - dulled) * kWallBrightness;
    line[at] = dry[i] + dulled * feedback + kDenormalGuard;
  }
}

/// Smears echoes in time without colouring them.
void Diffuse(std::vector<float>& samples, std::size_t delay) {
  std::vector<float> line(delay);
  std::size_t at = 0;
  for (float& sample : samples) {
    // Equal and opposite gains make an all-pass: a single 1 comes out as -0.6, then 0.64 and 0.384
    // at later delays.
    const float stored = sample + line[at] * kDiffusionGain;
    sample = line[at] - stored * kDiffusionGain;
    line[at] = stored;
    if (++at == delay) at = 0;
  }
}

}  // namespace

Effects::Effects(const RecipeNode& owner) : _drive(owner.Number("drive", {0, 50}, 0)) {
  if (const auto echo = owner.Find("echo")) {
    echo->Allow({"time", "feedback", "mix"});
    _echo = {echo->Require("time").Number({0.001f, 2}), echo->Number("feedback", {0, 0.9f}, 0.3f),
             echo->Number("mix", kFraction, 0.25f)};
  }
  if (const auto reverb = owner.Find("reverb")) {
    reverb->Allow({"time", "mix"});
    _reverb = {reverb->Require("time").Number({0.1f, 10}), reverb->Number("mix", kFraction, 0.25f)};
  }
}

void Effects::Apply(Signal& signal) const {
  if (_drive > 0) Distort(signal);
  if (_echo) AddEcho(signal);
  if (_reverb) AddReverb(signal);
}

void Effects::Distort(Signal& signal) const {
  const float peak = signal.Peak();
  if (peak == 0) return;
  for (auto& channel : signal.channels) {
    for (float& sample : channel) {
      // Dividing by the peak makes the drive act alike on quiet and loud input.
      sample = std::tanh(sample / peak * _drive);
    }
  }
}

void Effects::AddEcho(Signal& signal) const {
  // The echoes are taken from a copy, since adding them to `signal` changes it.
  const Signal dry = signal;
  std::size_t start = 0;
  float pan = kEchoSpread;
  float gain = _echo->mix;
  // Feedback is at most 0.9, so the gain shrinks each round and the loop ends.
  while (gain > kDiedAway) {
    start += ToFrames(_echo->time);
    signal.Add(dry, start, gain, pan);
    pan = -pan;
    gain *= _echo->feedback;
  }
}

void Effects::AddReverb(Signal& signal) const {
  signal.Resize(signal.Size() + ToFrames(_reverb->time));
  for (std::size_t side = 0; side < signal.channels.size(); ++side) {
    std::vector<float>& dry = signal.channels[side];
    std::vector<float> wet(dry.size());
    for (const std::size_t delay : kReflections) {
      // Other delays on the second side, 1127 frames against 1097, keep the two tails from being
      // identical.
      Reflect(dry, delay + side * kRightSideOffset, _reverb->time, wet);
    }
    for (const std::size_t delay : kDiffusions) {
      Diffuse(wet, delay + side * kRightSideOffset);
    }
    Filter lowCut(Filter::Pass::High, kReverbLowCut);
    for (std::size_t i = 0; i < dry.size(); ++i) {
      dry[i] += lowCut.Process(wet[i]) * _reverb->mix;
    }
  }
}

}  // namespace Synth
