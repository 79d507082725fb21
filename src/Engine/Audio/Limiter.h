#pragma once

#include <span>

namespace Engine {

/// Turns a mix down for as long as it would be too loud, so that it never clips.
class Limiter {
 public:
  static constexpr float kCeiling = 0.95f;

  /// Works in place on interleaved stereo.
  void Process(std::span<float> samples);

 private:
  float _gain = 1;
};

}  // namespace Engine
