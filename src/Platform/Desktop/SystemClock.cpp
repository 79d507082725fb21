/*
 * Reads the time as seconds since the epoch, shifted by the local offset from UTC: at UTC+2 the
 * result is 7200 more than the UTC count.
 */
#include "Platform/Desktop/SystemClock.h"

#include <cstdlib>
#include <ctime>

namespace Platform {

SystemClock::SystemClock(const std::string& timeZone) {
  if (!timeZone.empty()) setenv("TZ", timeZone.c_str(), /*overwrite=*/1);
  tzset();
}

std::int64_t SystemClock::LocalSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return now + local.tm_gmtoff;
}

}  // namespace Platform
