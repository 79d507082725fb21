#pragma once

#include <cmath>

#include "Synth/Signal.h"

namespace Synth {

/// Added wherever a signal feeds back, because denormal numbers are a hundred times slower.
constexpr float kDenormalGuard = 1e-18f;

/// A two-pole state-variable filter, which stays stable however fast it is swept.
class Filter {
 public:
  enum class Pass { Low, Band, High };
  /// The highest resonance that gives no peak.
  static constexpr float kFlat = 0.707f;

  Filter(Pass pass, float frequency, float resonance = kFlat)
      : _pass(pass), _damping(1 / resonance) {
    Tune(frequency);
  }

  void Tune(float frequency) {
    _slope = std::tan(kTurn / 2 * frequency / kSampleRate);
    _scale = 1 / (1 + _slope * (_slope + _damping));
  }

  float Process(float input) {
    const float high = (input + kDenormalGuard - (_slope + _damping) * _band - _low) * _scale;
    const float band = _band + _slope * high;
    const float low = _low + _slope * band;
    _band = 2 * band - _band + kDenormalGuard;
    _low = 2 * low - _low;
    if (_pass == Pass::Band) return band * _damping;
    return _pass == Pass::Low ? low : high;
  }

 private:
  Pass _pass;
  float _damping;
  float _slope = 0;
  float _scale = 0;
  float _band = 0;
  float _low = 0;
};

}  // namespace Synth
