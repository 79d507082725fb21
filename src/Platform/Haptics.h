#pragma once

namespace Platform {

/// Makes the device, or a connected game controller, vibrate.
class Haptics {
 public:
  virtual ~Haptics() = default;

  virtual void PlayMediumImpact() = 0;
};

}  // namespace Platform
