/*
 * Checks the rules on dates and versions that decide whether something is open. Dates in the
 * master data's form are turned into Unix stamps by At, and tests that depend on the present set
 * the sandbox clock first. The term and version rules are checked alone and then together, as
 * IsUnlock joins them.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "Shared/Utility/QMTimeUtil.h"
#include "Shared/Utility/QMUnlockUtil.h"
#include "Shared/Utility/QMUtil.h"
#include "Support/TestApp.h"

namespace Ravelin {
namespace {

using namespace QMTimeUtil;

std::int64_t At(const char* date) { return GetUnixTime(ParseMasterDateTime(date).value()); }

TEST(AppClockTest, DatesAreWrittenWithoutLeadingZeros) {
  // The stamp is that of the date in UTC. Written back, month, day and hour lose their leading
  // zero, while minutes and seconds keep two digits.
  EXPECT_EQ(At("2024-03-07 09:05:00"), 1709802300);
  EXPECT_EQ(GetTimeStr(1709802300), "2024-3-7 9:05:00");
}

TEST(AppClockTest, TermsIncludeBothEndsAndABadDateClosesThem) {
  // Only the lower-case none leaves an end open. Another spelling, an empty text, a day missing
  // from the calendar and hour 24 are bad dates, and one of them is enough to close the term.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"none", "none", true},
      {"2024-1-5 12:00:00", "2024-1-5 12:00:00", true},
      {"2024-1-5 12:00:01", "none", false},
      {"none", "2024-1-5 11:59:59", false},
      {"None", "none", false},
      {"none", "", false},
      {"2023-2-29 0:00:00", "none", false},
      {"none", "2030-1-1 24:00:00", false},
  };
  const DateTime now = GetDateTime(At("2024-1-5 12:00:00"));
  for (const auto& [start, end, isInside] : cases) {
    EXPECT_EQ(IsDurgingTerm(start, end, now), isInside) << start << " to " << end;
  }
}

TEST(AppClockTest, TheDayLineIsTheMidnightAfterAStamp) {
  TestApp app{TestApp::kNoScene};
  app.Sandbox().clock.Set(At("2024-2-29 12:00:00"));
  // The stamp is itself a midnight, so its line is the next one, and noon is 12 hours short of it.
  EXPECT_EQ(GetRemainOverDateLineTime(At("2024-2-29 0:00:00")), 12 * 3600);
  EXPECT_TRUE(IsOverDateLine(At("2024-2-28 23:59:59")));

  app.Sandbox().clock.Set(At("2024-3-1 0:00:00"));
  // Midnight itself already counts as over, while a stamp made at that moment waits for the
  // following midnight.
  EXPECT_TRUE(IsOverDateLine(At("2024-2-29 23:59:00")));
  EXPECT_FALSE(IsOverDateLine(GetNow()));
}

TEST(AppClockTest, StampsJoinAnExistingQuery) {
  TestApp app{TestApp::kNoScene};
  app.Sandbox().clock.Set(1234);
  EXPECT_EQ(QMUtil::GetTimeStampUrl("http://host/a"), "http://host/a?t=1234");
  EXPECT_EQ(QMUtil::GetTimeStampUrl("http://host/a?b=c"), "http://host/a?b=c&t=1234");
}

TEST(UnlockTest, VersionsCompareByTheirLeadingDigits) {
  // The target must not be above the app's version. Parts compare as numbers, so 9 is below 10;
  // missing parts and those without digits count as 0, and a fourth part is ignored. A part too
  // long for a number stays large and does not wrap to a small one. A bare 10 passes at 1.0.0, a
  // bare 100 does not.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.2", "1.2.0", true},         {"1.9.9", "1.10.0", true},
      {"1.3.0", "1.2.9", false},      {"1.2.3.9", "1.2.3", true},
      {"10", "1.0.0", true},          {"100", "1.0.0", false},
      {"null", "0.0.0", true},        {"", "0.0.0", true},
      {"1.2.4-beta", "1.2.3", false}, {"1.2.3", "1.2.3rc", true},
      {"1.x.5", "1.0.5", true},       {"1.99999999999999999999.0", "1.5.0", false},
  };
  for (const auto& [target, app, isUnlocked] : cases) {
    EXPECT_EQ(QMUnlockUtil::IsUnlockTargetAppVer(target, app), isUnlocked) << target << " " << app;
  }
}

TEST(UnlockTest, ARowNeedsBothItsTermAndItsVersion) {
  TestApp app{TestApp::kNoScene, {"app.version", "1.5.0"}};
  // The app is at 1.5.0, so the last argument is the version that counts here; the 9.0.0 before it
  // has no say.
  EXPECT_TRUE(QMUnlockUtil::IsUnlock("2000-1-1 0:00:00", "none", "9.0.0", "1.5.0"));
  EXPECT_FALSE(QMUnlockUtil::IsUnlock("2000-1-1 0:00:00", "none", "1.0.0", "1.5.1"));
  // Both versions would pass, but the term ended long ago.
  EXPECT_FALSE(QMUnlockUtil::IsUnlock("none", "2000-1-1 0:00:00", "1.0.0", "1.0.0"));
}

}  // namespace

}  // namespace Ravelin
