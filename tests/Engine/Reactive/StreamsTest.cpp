/*
 * Checks subjects, properties, stream operators, timers, callbacks and the bus, above all what
 * happens when subscribers, sources or owners change or die while a value is being delivered.
 * Record appends what it receives to heard, plus an offset that tells the subscribers apart, so
 * one list shows both who was called and in what order. Timed tests move the clock with Step and
 * Advance.
 */
#include "Engine/Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class Streams : public EngineTest {
 protected:
  auto Record(int offset = 0) {
    return [this, offset](int value) { heard.push_back(value + offset); };
  }

  std::vector<int> heard;
};

TEST_F(Streams, SubscribingDisposingAndEmittingDuringADeliveryAreSafe) {
  Subject<int> subject;
  Subscription first;
  Subscription third;
  first = subject.Subscribe(scope, [&, kept = std::vector{100}](int value) {
    // The nested Emit(2) reaches the second subscriber (22) and the new one (42), but neither of
    // the disposed ones. Then this handler adds 101, and the outer delivery goes on with 21. There
    // is no 41, since a subscriber added during a delivery misses the value under way.
    first.Dispose();
    third.Dispose();
    subject.Subscribe(scope, Record(40));
    subject.Emit(2);
    heard.push_back(value + kept[0]);  // The captures outlive the disposal.
  });
  subject.Subscribe(scope, Record(20));
  third = subject.Subscribe(scope, Record(30));

  subject.Emit(1);
  EXPECT_THAT(heard, ElementsAre(22, 42, 101, 21));
}

TEST_F(Streams, ASourceOrAnOwnerMayDieDuringADelivery) {
  auto property = std::make_unique<Property<int>>(0);
  auto owner = std::make_unique<Scope>();
  const Observable<int> late = property->Skip(1);
  late.Subscribe(*owner, [&](int value) {
    owner.reset();
    // With the source gone the delivery ends, so the subscriber after this one never hears 15.
    // Subscribing to the orphaned stream later is harmless and silent.
    property.reset();
    heard.push_back(value);
  });
  late.Subscribe(scope, Record(10));

  property->Set(5);
  late.Subscribe(scope, Record(20));
  EXPECT_THAT(heard, ElementsAre(5));
}

TEST_F(Streams, APropertyGivesItsValueThenOnlyChangesAndNeverAStaleOne) {
  Property<int> property(1);
  // Set(9) makes this handler set 5 in the middle of the delivery. The next subscriber hears 5
  // from the inner one, and the outer one must then skip the outdated 9.
  property.Subscribe(scope, [&](int value) { property.Set(std::min(value, 5)); });
  property.Subscribe(scope, Record());
  property.Set(1);
  property.Set(9);
  EXPECT_THAT(heard, ElementsAre(1, 5));
}

TEST_F(Streams, GoingFromADestroyedObjectToNoneIsAChange) {
  Property<Ref<SceneObject>> target(CreateObject("Target"));
  target.Skip(1).Subscribe(scope, [&] { heard.push_back(0); });
  Destroy(target.Value());
  Step();
  // A reference to a destroyed object already tests as empty, yet going to null has to count as
  // one change. The second call changes nothing.
  target.Set(nullptr);
  target.Set(nullptr);
  EXPECT_EQ(heard.size(), 1);
}

TEST_F(Streams, OperatorsKeepTheirStateForEachSubscriber) {
  Subject<int> numbers;
  Property<int> bonus(100);
  const auto firstEven = numbers.Where([](int n) { return n % 2 == 0; }).First();
  const Subscription once = firstEven.Subscribe(scope, Record());
  numbers.Emit(1);
  numbers.Emit(2);
  EXPECT_FALSE(once.IsActive());

  // First starts afresh for this subscriber and lets 4 through, although an earlier subscription
  // has used it up. The combination is silent until numbers has given a value: then 4 + 100, and 4
  // + 200 once the bonus changes.
  Merge(firstEven, CombineLatest(numbers, bonus, std::plus<>())).Subscribe(scope, Record());
  numbers.Emit(4);
  bonus.Set(200);
  EXPECT_THAT(heard, ElementsAre(2, 4, 104, 204));
}

TEST_F(Streams, TimedOperatorsFollowTheirClockAndEndWithTheSubscription) {
  // Stops the scaled clock, so the delay of 0.1 without Clock::Real never comes due and no 4x is
  // heard.
  Time::SetScale(0);
  Subject<int> taps;
  taps.ThrottleFirst(0.3, Clock::Real).Subscribe(scope, Record(10));
  taps.Debounce(0.3, Clock::Real).Subscribe(scope, Record(20));
  Subscription delayed = taps.Delay(0.5, Clock::Real).Subscribe(scope, Record(30));
  taps.Delay(0.1).Subscribe(scope, Record(40));
  // Taps fall at 0, 0.2 and 0.4. The throttle drops the one at 0.2; the delay gives 31 at 0.5 and
  // is disposed at 0.6, before its second; the debounce waits until 0.7 for 23.
  for (const int tap : {1, 2, 3}) {
    taps.Emit(tap);
    Advance(0.2);
  }
  delayed.Dispose();
  Advance(1);
  EXPECT_THAT(heard, ElementsAre(11, 13, 31, 23));
}

TEST_F(Streams, ATimerOfZeroFiresOnALaterTickEvenWhilePaused) {
  Time::SetScale(0);
  Timer::After(scope, 0, [&] {
    heard.push_back(1);
    // A timer of zero made inside a timer waits for the next tick, so it cannot loop within one.
    Timer::After(scope, 0, [&] { heard.push_back(2); });
  });
  EXPECT_THAT(heard, ElementsAre());
  Step();
  EXPECT_THAT(heard, ElementsAre(1));
  Step();
  EXPECT_THAT(heard, ElementsAre(1, 2));
}

TEST_F(Streams, ShortPeriodsCatchUpWithoutDriftAndATimerMayStopItself) {
  int ticks = 0;
  int limited = 0;
  Timer::Every(scope, 0.007, [&] { ++ticks; });
  Subscription timer;
  timer = Timer::Every(scope, 0.001, [&] {
    // Declared ahead of its assignment so that the handler can capture it. Disposal must also cut
    // off ticks still due in the same frame, or limited would pass 3.
    if (++limited == 3) timer.Dispose();
  });
  Advance(7);
  // 7 / 0.007 = 1000; dropping the remainder at each tick would fall short of this.
  EXPECT_EQ(ticks, 1000);
  EXPECT_EQ(limited, 3);
}

TEST_F(Streams, NothingIsCalledForAnOwnerThatIsGone) {
  const Ref<SceneObject> object = CreateObject("Owner");
  const Callback<int> callback(object, Record());
  Bus::Receive<int>().Subscribe(object, Record(10));
  Timer::After(object, 1, [&] { heard.push_back(99); });
  Destroy(object);
  // The object lives on until the end of the frame, so this call and the publishing after it still
  // arrive, as 1 and 11.
  callback(1);
  Bus::Publish(1);

  Advance(2);
  callback(2);
  Bus::Publish(2);
  // A property gives its value on subscribing, but not to an owner that is gone.
  Property<int>(3).Subscribe(object, Record());
  EXPECT_THAT(heard, ElementsAre(1, 11));
}

}  // namespace
}  // namespace Engine
