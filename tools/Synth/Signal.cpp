/*
 * Does the sums on stereo sound: placing one signal within another, scaling it and measuring it.
 * Sizes are read from the left channel alone, so both must stay equally long, as Resize leaves
 * them.
 */
#include "Synth/Signal.h"

#include <algorithm>
#include <cmath>

#include "Synth/Filter.h"

namespace Synth {
namespace {

constexpr double kLoudnessWindow = 0.2;
constexpr float kLoudnessLowCut = 90;

}  // namespace

std::size_t ToFrames(double seconds) { return std::llround(seconds * kSampleRate); }
float ToGain(float decibels) { return std::pow(10.f, decibels / 20); }
float SemitonesToRatio(float semitones) { return std::exp2(semitones / 12); }

void Signal::Resize(std::size_t frames) {
  for (auto& channel : channels) {
    channel.resize(frames);
  }
}

// The squares of the two gains add up to twice the square of `gain`, so panning keeps the power.
// Centre gives factors of 1 and 1, hard right 0 and 1.41; a pan beyond -1 to 1 would take the root
// of a negative number.
void Signal::Add(const Signal& other, std::size_t start, float gain, float pan) {
  Resize(std::max(Size(), start + other.Size()));
  const std::array gains{gain * std::sqrt(1 - pan), gain * std::sqrt(1 + pan)};
  for (std::size_t side = 0; side < channels.size(); ++side) {
    for (std::size_t i = 0; i < other.Size(); ++i) {
      channels[side][start + i] += other.channels[side][i] * gains[side];
    }
  }
}

void Signal::Scale(float gain) {
  for (auto& channel : channels) {
    for (float& sample : channel) {
      sample *= gain;
    }
  }
}

float Signal::Peak() const {
  float peak = 0;
  for (const auto& channel : channels) {
    for (const float sample : channel) {
      peak = std::max(peak, std::abs(sample));
    }
  }
  return peak;
}

// Keeps a running sum of squares over the last 8820 frames. Shorter sounds are still divided by
// the full window, so a steady 1 lasting a tenth of it would count as 0.32 before the low cut.
float Signal::Loudness() const {
  const std::size_t window = ToFrames(kLoudnessWindow);
  Filter lowCut(Filter::Pass::High, kLoudnessLowCut);
  std::vector<float> power(Size());
  double sum = 0;
  double loudest = 0;
  for (std::size_t i = 0; i < Size(); ++i) {
    const float sample = lowCut.Process((channels[0][i] + channels[1][i]) / 2);
    power[i] = sample * sample;
    sum += power[i];
    if (i >= window) sum -= power[i - window];
    loudest = std::max(loudest, sum);
  }
  return static_cast<float>(std::sqrt(loudest / static_cast<double>(window)));
}

}  // namespace Synth
