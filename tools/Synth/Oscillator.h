#pragma once

#include <random>

#include "Synth/RecipeNode.h"

namespace Synth {

enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

Wave ReadWave(const RecipeNode& node);

/// One running waveform. The same seed gives the same samples on every machine.
class Oscillator {
 public:
  Oscillator(Wave wave, unsigned seed, float phase);

  /// The next sample. For `Crackle` the frequency is the mean number of clicks in a second.
  float Next(float frequency);

 private:
  float NextNoise();

  Wave _wave;
  std::mt19937 _random;
  float _phase;
};

}  // namespace Synth
