#pragma once

#include <cmath>

#include "Platform/WallClock.h"

namespace Platform {

/// A clock that moves only when it is told to, so that runs repeat and days pass in no time.
class SandboxClock final : public WallClock {
 public:
  std::int64_t LocalSeconds() const override {
    // Sixty sixtieths have to make a second, although their sum may fall just short of it.
    constexpr double kRoundingSlack = 1e-6;
    return _start + static_cast<std::int64_t>(std::floor(_elapsed + kRoundingSlack));
  }

  void Set(std::int64_t localSeconds) {
    _start = localSeconds;
    _elapsed = 0;
  }
  void Advance(double seconds) { _elapsed += seconds; }

 private:
  std::int64_t _start = 0;
  double _elapsed = 0;
};

}  // namespace Platform
