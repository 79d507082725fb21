#include "Engine/Audio/Limiter.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"

namespace Engine {
namespace {

constexpr float kRecoveryPerFrame = 1 / (0.25f * AudioClip::kSampleRate);

}  // namespace

void Limiter::Process(std::span<float> samples) {
  // The rest of the block serves as look-ahead: the gain slides down to meet each peak in time,
  // where dropping it at the peak itself would flatten the wave just as clipping does.
  float slope = 0;
  float peak = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const float level = std::abs(samples[i]);
    peak = std::max(peak, level);
    if (level * _gain > kCeiling) {
      slope = std::max(slope, (_gain - kCeiling / level) / static_cast<float>(i + 1));
    }
  }
  const float target = kCeiling / std::max(peak, kCeiling);
  for (float& sample : samples) {
    if (_gain > target) {
      _gain = std::max(_gain - slope, target);
    } else {
      _gain += (target - _gain) * kRecoveryPerFrame / AudioClip::kChannels;
    }
    sample *= _gain;
  }
}

}  // namespace Engine
