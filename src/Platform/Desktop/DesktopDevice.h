#pragma once

#include "Platform/Device.h"

namespace Platform {

/// Describes a Linux computer.
class DesktopDevice final : public Device {
 public:
  /// An empty `timeZone` stands for the system's.
  explicit DesktopDevice(std::string timeZone);

  std::string OperatingSystem() const override;
  std::string Model() const override;
  std::string AdvertisingId() const override;
  std::string TimeZoneId() const override { return _timeZone; }

 private:
  std::string _timeZone;
};

}  // namespace Platform
