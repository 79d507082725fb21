/*
 * Produces a waveform one sample at a time. Each call to Next first advances a phase kept between
 * 0 and 1, then derives the sample from it, while noise and crackle draw on the seeded generator
 * instead.
 */
#include "Synth/Oscillator.h"

#include <cmath>
#include <map>

#include "Synth/Signal.h"

namespace Synth {
namespace {

// Rounding down also brings negative phases into range: -0.37 becomes 0.63.
float Wrap(float phase) { return phase - std::floor(phase); }

/// A saw whose jump is rounded over two samples, since a sharp one would alias.
float Saw(float phase, float step) {
  const float ramp = 2 * phase - 1;
  if (phase < step) {
    // Both sides of the jump are bent to meet at 0: at phase 0 the ramp's -1 gains 1, and just
    // before phase 1 its 1 loses 1.
    const float nearness = 1 - phase / step;
    return ramp + nearness * nearness;
  }
  if (1 - phase < step) {
    const float nearness = 1 - (1 - phase) / step;
    return ramp - nearness * nearness;
  }
  return ramp;
}

}  // namespace

Wave ReadWave(const RecipeNode& node) {
  static const std::map<std::string, Wave> kWaves{
      {"sine", Wave::Sine},     {"triangle", Wave::Triangle}, {"saw", Wave::Saw},
      {"square", Wave::Square}, {"noise", Wave::Noise},       {"crackle", Wave::Crackle}};
  const auto found = kWaves.find(node.Text());
  if (found == kWaves.end()) node.Fail("expected sine, triangle, saw, square, noise or crackle");
  return found->second;
}

Oscillator::Oscillator(Wave wave, unsigned seed, float phase)
    : _wave(wave), _random(seed), _phase(phase) {}

float Oscillator::Next(float frequency) {
  const float step = std::abs(frequency) / kSampleRate;
  _phase = Wrap(_phase + frequency / kSampleRate);
  switch (_wave) {
    case Wave::Sine:
      return std::sin(kTurn * _phase);
    case Wave::Triangle:
      return 1 - 4 * std::abs(Wrap(_phase + 0.25f) - 0.5f);
    case Wave::Saw:
      return Saw(_phase, step);
    case Wave::Square:
      // Two saws half a turn apart cancel each other's slope, leaving -1 and then 1.
      return Saw(_phase, step) - Saw(Wrap(_phase + 0.5f), step);
    case Wave::Noise:
      return NextNoise();
    case Wave::Crackle:
      // The first draw falls below `step` with a chance of frequency / kSampleRate, and a second
      // one sets the click's height.
      return std::abs(NextNoise()) < step ? NextNoise() : 0;
  }
  return 0;
}

float Oscillator::NextNoise() {
  return 2 * static_cast<float>(_random()) / static_cast<float>(std::mt19937::max()) - 1;
}

}  // namespace Synth
