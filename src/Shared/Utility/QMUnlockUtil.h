#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "Shared/Utility/QMTimeUtil.h"

namespace Ravelin {

/// When, and from which app version on, a row of master data is on offer.
struct UnlockData {
  std::string StartDate;
  std::string EndDate;
  std::string VersionIOS;
  std::string VersionAndroid;
};

/// An app version, ordered by its numbers.
struct AppVersion {
  auto operator<=>(const AppVersion&) const = default;

  int Major = 0;
  int Minor = 0;
  int Patch = 0;
};

/// Decides whether dated, version-gated rows are available.
namespace QMUnlockUtil {

bool IsUnlock(const UnlockData& data, QMTimeUtil::DateTime now);
bool IsUnlock(const std::string& start, const std::string& end, const std::string& versionIOS,
              const std::string& versionAndroid);

/// Whether the app is at least the target. A target that does not look like a version ("null",
/// empty, a lone "10") sets no minimum.
bool IsUnlockTargetAppVer(std::string_view target, std::string_view appVersion);
/// Each part counts as its leading digits, and as 0 when it has none or is missing.
AppVersion ParseVer(std::string_view text);

}  // namespace QMUnlockUtil

}  // namespace Ravelin
