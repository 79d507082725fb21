#pragma once

#include <cstdint>

namespace Platform {

/// The date and time that the device shows to its user.
class WallClock {
 public:
  virtual ~WallClock() = default;

  /// Whole seconds from 1970-01-01 00:00 to the local date and time: nine hours more than the Unix
  /// time on a device set to UTC+9. It jumps when the user sets the clock.
  virtual std::int64_t LocalSeconds() const = 0;
};

}  // namespace Platform
