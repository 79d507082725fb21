#pragma once

#include <string>

#include "Platform/WallClock.h"

namespace Platform {

/// The computer's own clock.
class SystemClock final : public WallClock {
 public:
  /// A `timeZone` that is not empty becomes the zone of the whole process, since the C library
  /// knows only one.
  explicit SystemClock(const std::string& timeZone);

  std::int64_t LocalSeconds() const override;
};

}  // namespace Platform
