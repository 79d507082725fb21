#pragma once

#include <array>
#include <cstddef>
#include <numbers>
#include <vector>

namespace Synth {

constexpr int kSampleRate = 44100;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Decays and reverberation are timed to this level, 60 dB down.
constexpr float kDiedAway = 0.001f;

std::size_t ToFrames(double seconds);
float ToGain(float decibels);
float SemitonesToRatio(float semitones);

/// A stretch of stereo sound.
struct Signal {
  std::array<std::vector<float>, 2> channels;

  std::size_t Size() const { return channels[0].size(); }
  void Resize(std::size_t frames);
  /// Mixes `other` in from frame `start`, growing as needed. `pan` runs from -1 (left) to 1.
  void Add(const Signal& other, std::size_t start, float gain, float pan = 0);
  void Scale(float gain);

  float Peak() const;
  /// The RMS of the loudest fifth of a second, discounting deep bass as the ear does.
  float Loudness() const;
};

}  // namespace Synth
