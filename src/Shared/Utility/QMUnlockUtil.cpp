/*
 * Joins two tests, the term and the least app version, and both must hold. Versions are cut into
 * three numbers and compared from the first on, so 1.10.0 is above 1.9.5.
 */
#include "Shared/Utility/QMUnlockUtil.h"

#include <algorithm>

#include "Shared/Utility/QMAppVersion.h"
#include "Shared/Utility/Saturate.h"

namespace Ravelin::QMUnlockUtil {
namespace {

constexpr std::string_view kDigits = "0123456789";

/// Two digits with something between them.
bool LooksLikeVersion(std::string_view text) {
  // With no digit both searches give npos, so the difference is 0; "10" gives 1 and "1.2" gives 2.
  return text.find_last_of(kDigits) - text.find_first_of(kDigits) >= 2;
}

/// Reads the first part and removes it, with its dot, from the text.
int TakePart(std::string_view& text) {
  int number = 0;
  for (const char digit : text.substr(0, text.find_first_not_of(kDigits))) {
    // Widened to 64 bits, so the product cannot overflow before the add.
    number = SaturatingAdd(std::int64_t{number} * 10, digit - '0');
  }
  const auto dot = text.find('.');
  text.remove_prefix(dot == text.npos ? text.size() : dot + 1);
  return number;
}

}  // namespace

bool IsUnlock(const UnlockData& data, QMTimeUtil::DateTime now) {
  return QMTimeUtil::IsDurgingTerm(data.StartDate, data.EndDate, now) &&
         IsUnlockTargetAppVer(data.VersionAndroid, QMAppVersion::GetAppVersion());
}

bool IsUnlock(const std::string& start, const std::string& end, const std::string& versionIOS,
              const std::string& versionAndroid) {
  return IsUnlock({start, end, versionIOS, versionAndroid},
                  QMTimeUtil::GetDateTime(QMTimeUtil::GetNow()));
}

bool IsUnlockTargetAppVer(std::string_view target, std::string_view appVersion) {
  return !LooksLikeVersion(target) || ParseVer(appVersion) >= ParseVer(target);
}

AppVersion ParseVer(std::string_view text) {
  // Braces evaluate left to right, and each call eats its part: "1.2" gives 1, 2, 0.
  return {.Major = TakePart(text), .Minor = TakePart(text), .Patch = TakePart(text)};
}

}  // namespace Ravelin::QMUnlockUtil
