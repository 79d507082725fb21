#pragma once

#include <string>

namespace Platform {

/// Facts about the machine that the game runs on.
class Device {
 public:
  virtual ~Device() = default;

  virtual std::string OperatingSystem() const = 0;
  virtual std::string Model() const = 0;
  virtual std::string AdvertisingId() const = 0;
  /// A name of the tz database, such as "Europe/Paris".
  virtual std::string TimeZoneId() const = 0;
};

}  // namespace Platform
