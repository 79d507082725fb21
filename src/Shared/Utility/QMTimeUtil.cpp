/*
 * Turns second counts into DateTime and back, and builds the term and daily-reset checks on that.
 * The current time comes from GetNow throughout, so the server offset enters in one place.
 */
#include "Shared/Utility/QMTimeUtil.h"

#include <fmt/format.h>

#include <regex>

#include "Platform/Services.h"
#include "Platform/WallClock.h"
#include "Shared/Utility/Global/GlobalParameter.h"
#include "Shared/Utility/Global/GlobalWord.h"

namespace Ravelin::QMTimeUtil {

using namespace std::chrono;

namespace {

DateTime Now() { return GetDateTime(GetNow()); }

std::optional<DateTime> ParseTermEnd(std::string_view text, DateTime ifOpen) {
  return text == GlobalWord::MasterNone ? ifOpen : ParseMasterDateTime(text);
}

}  // namespace

std::int64_t GetNow() { return Platform::Get().clock.LocalSeconds() + DiffTimeFromServer; }

std::int64_t GetUnixTime(DateTime dateTime) { return (dateTime - UnixEpoch).count(); }

DateTime GetDateTime(std::int64_t time) { return UnixEpoch + seconds(time); }

bool HaveHoursPassed(std::int64_t since, int hourCount) {
  return Now() - GetDateTime(since) >= hours(hourCount);
}

std::string GetTimeStr(std::int64_t time) {
  // Rounds down even before 1970: -1 gives 1969-12-31 23:59:59, and 0 gives 1970-1-1 0:00:00.
  const local_days midnight = floor<days>(GetDateTime(time));
  const year_month_day date(midnight);
  const hh_mm_ss clock(GetDateTime(time) - midnight);
  return fmt::format("{:04}-{}-{} {}:{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, clock.hours().count(), clock.minutes().count(),
                     clock.seconds().count());
}

std::optional<DateTime> ParseMasterDateTime(std::string_view text) {
  static const std::regex kDate(R"((\d{4})-(\d\d?)-(\d\d?) ([01]?\d|2[0-3]):([0-5]\d):([0-5]\d))");
  std::match_results<std::string_view::const_iterator> parts;
  if (!std::regex_match(text.begin(), text.end(), parts, kDate)) return std::nullopt;

  // The pattern admits only short runs of digits, so stoi neither throws nor overflows.
  const auto number = [&](int part) { return std::stoi(parts.str(part)); };
  const year_month_day date = year(number(1)) / number(2) / number(3);
  // The pattern lets 2024-2-30 through; the calendar check stops it.
  if (!date.ok()) return std::nullopt;
  return local_days(date) + hours(number(4)) + minutes(number(5)) + seconds(number(6));
}

bool IsDurgingTerm(std::string_view start, std::string_view end, DateTime now) {
  // An open end becomes the least or greatest DateTime, so one comparison serves both cases.
  const auto first = ParseTermEnd(start, DateTime::min());
  const auto last = ParseTermEnd(end, DateTime::max());
  return first && last && *first <= now && now <= *last;
}

bool IsDurgingTerm(std::string_view start, std::string_view end) {
  return IsDurgingTerm(start, end, Now());
}

std::int64_t GetRemainOverDateLineTime(std::int64_t time) {
  const hours resetHour(GlobalParameter::DateLineHour);
  // Taking the reset hour off first puts earlier hours in the day before: with a reset at 4, 3:00
  // leads to 4:00 the same day, and 4:00 to 4:00 the next day.
  const DateTime dayLine = floor<days>(GetDateTime(time) - resetHour) + days(1) + resetHour;
  return (dayLine - Now()).count();
}

// The reset second itself counts as over.
bool IsOverDateLine(std::int64_t time) { return GetRemainOverDateLineTime(time) <= 0; }

}  // namespace Ravelin::QMTimeUtil
