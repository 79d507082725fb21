#pragma once

#include <memory>

namespace Ravelin {

enum class VibrateType { None, Heavy, Medium, Selection, Error };

/// A device's way of vibrating.
class IVibrate {
 public:
  virtual ~IVibrate() = default;

  virtual void Initialize() {}
  virtual void PlayVibrate(VibrateType type) = 0;
  virtual void Release() {}
};

/// Gives the same medium pulse for every type.
class AndroidVibrator final : public IVibrate {
 public:
  void PlayVibrate(VibrateType type) override;
};

/// For a device that cannot vibrate.
class EmptyVibrator final : public IVibrate {
 public:
  void PlayVibrate(VibrateType) override {}
};

namespace VibratorFactory {

/// An initialised vibrator for this device.
std::unique_ptr<IVibrate> GetVibrator();

}  // namespace VibratorFactory
}  // namespace Ravelin
