#pragma once

#include "Platform/Haptics.h"

namespace Platform {

/// Counts pulses in place of playing them.
class SandboxHaptics final : public Haptics {
 public:
  void PlayMediumImpact() override { ++_pulses; }

  int Pulses() const { return _pulses; }

 private:
  int _pulses = 0;
};

}  // namespace Platform
