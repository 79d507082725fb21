/*
 * Drives the three kinds of timer by hand and compares what they reported, and at which second.
 * Advance moves the clock, the timers' calls go through Record, and each test ends by comparing
 * the whole list, so a missing, late or extra tick fails it. Times are read from the real clock,
 * because the scaled one hardly moves here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "Engine/Support/EngineTest.h"
#include "Shared/Prelude.h"
#include "Shared/Timer/CountDownTimer.h"
#include "Shared/Timer/CountTimer.h"
#include "Shared/Timer/IntervalTimer.h"

namespace Ravelin {
namespace {

using namespace ::Shared::Timer;

/// Every timer here runs under the game's pause, which must not slow it.
class TimersTest : public EngineTest {
 protected:
  /// The whole second of a tick, and what it reported.
  using Ticks = std::vector<std::pair<long, float>>;
  // Time left ends at 0, so a negative value cannot be mistaken for a report.
  static constexpr float kCompleted = -1;

  TimersTest() { Time::SetScale(0.0001f); }

  void CountDownFrom(float seconds) {
    countDown.Start(seconds, [this](float left) { Record(left); }, [this] { Record(kCompleted); });
  }

  // Rounding lets a tick that falls a frame beside its second compare as a whole number.
  void Record(float value) { ticks.emplace_back(std::lround(Time::Now(Clock::Real)), value); }

  CountDownTimer countDown;
  Ticks ticks;
};

TEST_F(TimersTest, CountDownReportsZeroAndCompletesOneTickLater) {
  CountDownFrom(2.5f);
  EXPECT_TRUE(ticks.empty());
  Advance(10);
  // Each tick takes off one second, and 0.5 less 1 is held at 0. The first report comes with the
  // first tick, not from within Start.
  EXPECT_EQ(ticks, (Ticks{{0, 2.5f}, {1, 1.5f}, {2, 0.5f}, {3, 0}, {4, kCompleted}}));
  EXPECT_FALSE(countDown.IsPlaying());
}

TEST_F(TimersTest, PauseFreezesACountDownInWholeTicks) {
  CountDownFrom(3);
  Advance(1.5);
  countDown.Pause();
  Advance(3);
  countDown.Unpause();
  Advance(10);
  // The pause lasts from 1.5 to 4.5, so the ticks at 2, 3 and 4 are lost and the count goes on
  // with 1 at second 5.
  EXPECT_EQ(ticks, (Ticks{{0, 3}, {1, 2}, {5, 1}, {6, 0}, {7, kCompleted}}));
}

TEST_F(TimersTest, CountTimerCanBeReplacedAndRestartedFromItsOwnCall) {
  CountTimer timer;
  timer.Start(1, [&] { Record(1); });
  // Replaces the start above, which therefore never records. At second 2 its call starts the same
  // timer anew, and that run records at second 3.
  timer.Start(2, [&] { timer.Start(1, [&] { Record(2); }); });
  Advance(2.5);
  EXPECT_TRUE(timer.IsPlaying());
  Advance(5);
  EXPECT_EQ(ticks, (Ticks{{3, 2}}));
  EXPECT_FALSE(timer.IsPlaying());
}

TEST_F(TimersTest, IntervalTimerSkipsPausedTicksNeverCompletesAndEndsWithItsHolder) {
  {
    IntervalTimer timer;
    timer.Start(1, [&] { Record(0); }, [&] { Record(kCompleted); });
    EXPECT_FALSE(timer.IsPlaying());
    Advance(1.5);
    EXPECT_TRUE(timer.IsPlaying());
    timer.Pause();
    Advance(1);
    timer.Unpause();
    Advance(1);
    timer.Dispose();
    EXPECT_FALSE(timer.IsPlaying());
    Advance(0.5);
    timer.Start(1, [&] { Record(1); }, [&] { Record(kCompleted); });
    EXPECT_FALSE(timer.IsPlaying());
    Advance(2.5);
    timer.Start(1, [&] { Record(2); }, [&] { Record(kCompleted); });
  }
  Advance(5);
  // The tick at 2 fell into the pause. The second run began at 4 and ticked at 5 and 6; the third
  // began at 6.5 and went with its holder before its first tick.
  EXPECT_EQ(ticks, (Ticks{{1, 0}, {3, 0}, {5, 1}, {6, 1}}));
}

}  // namespace

}  // namespace Ravelin
