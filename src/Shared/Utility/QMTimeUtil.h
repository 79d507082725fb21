#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The app clock. Its times are seconds from 1970-01-01 00:00 on the device's local wall clock, so
/// they are not Unix times, and they jump when the user sets the clock.
namespace Ravelin::QMTimeUtil {

using DateTime = std::chrono::local_seconds;

inline constexpr DateTime UnixEpoch{};
/// How master data and the save write dates, such as 2024-3-7 9:05:00.
inline constexpr const char* DateFormat = "yyyy-M-d H:mm:ss";
/// The game has no time server to correct the device by.
inline constexpr std::int64_t DiffTimeFromServer = 0;

std::int64_t GetNow();
std::int64_t GetUnixTime(DateTime dateTime);
DateTime GetDateTime(std::int64_t time);
bool HaveHoursPassed(std::int64_t since, int hours);

std::string GetTimeStr(std::int64_t time);
/// Nothing unless the text is a real date in the DateFormat.
std::optional<DateTime> ParseMasterDateTime(std::string_view text);

/// Both ends belong to the term, and "none" leaves one open. A term with a bad date never runs.
bool IsDurgingTerm(std::string_view start, std::string_view end, DateTime now);
bool IsDurgingTerm(std::string_view start, std::string_view end);

/// Seconds from now to the first daily reset after `time`.
std::int64_t GetRemainOverDateLineTime(std::int64_t time);
bool IsOverDateLine(std::int64_t time);

}  // namespace Ravelin::QMTimeUtil
