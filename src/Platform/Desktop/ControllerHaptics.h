#pragma once

#include "Platform/Haptics.h"

namespace Platform {

/// Rumbles every connected game controller. With none, it does nothing.
class ControllerHaptics final : public Haptics {
 public:
  ControllerHaptics();
  ControllerHaptics(const ControllerHaptics&) = delete;
  ControllerHaptics& operator=(const ControllerHaptics&) = delete;
  ~ControllerHaptics() override;

  void PlayMediumImpact() override;

 private:
  bool _isAvailable = false;
};

}  // namespace Platform
