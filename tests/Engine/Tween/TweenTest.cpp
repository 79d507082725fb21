/*
 * Checks tweens, sequences and the tween animation component by letting frames pass and comparing
 * values at known moments. The fixture offers a plain float and an object to animate, and
 * callbacks that append to `notes`, so the order of events can be compared. Many tests use a
 * linear ease so that expected values follow directly from the elapsed time. The last test
 * measures memory in use on the heap.
 */
#include <malloc.h>

#include <deque>

#include "Engine/Animation/TweenAnimation.h"
#include "Engine/Support/EngineTest.h"
#include "Engine/Tween/Sequence.h"
#include "Engine/Tween/Tween.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TweenTest : public EngineTest {
 protected:
  // The setter writes to the fixture's `value`, so tweens that run together here would overwrite
  // each other.
  Tween Linear(float end, float duration) {
    return Tween::To(
               scope, [this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
  std::function<void()> Note(std::string text) {
    return [this, text] { notes.push_back(text); };
  }
  Task NoteAfter(Tween tween) {
    co_await tween;
    notes.emplace_back("went on");
  }

  float value = 0;
  std::vector<std::string> notes;
  Ref<SceneObject> object = CreateObject("Target");
  Ref<Transform> target = object->GetTransform();
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Relies on `InOutBounce` being the last ease.
  for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
    const auto ease = static_cast<Ease>(index);
    for (int i = 0; i < 10000; ++i) {
      ASSERT_NEAR(Evaluate(ease, i / 1e4f), Evaluate(ease, (i + 1) / 1e4f), 0.02) << EnumName(ease);
    }
  }
  // Points with known values: 4 * 0.25^3 is 0.0625, and the elastic curve at 0.15 is 1 + 2^-1.5,
  // about 1.3536.
  EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
  EXPECT_NEAR(Evaluate(Ease::OutBack, 0.58f), 1.1f, 1e-3);
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-5);
  EXPECT_NEAR(Evaluate(Ease::OutElastic, 0.15f), 1.3536f, 1e-3);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEasesOut) {
  const Tween tween =
      Tween::MoveX(target, 10, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  Advance(0.25);
  // Moved during the delay, so the tween must start from x = 2. Halfway, the default ease has
  // covered three quarters of the 8 m: 2 + 6 = 8.
  target->SetPosition({2, 0, 0});
  EXPECT_THAT(notes, IsEmpty());
  Advance(0.5);
  // The tween writes x alone, so this change of y must survive.
  target->SetPosition(target->Position() + kUp);
  Advance(0.25);
  EXPECT_THAT(target->Position(), IsAt({8, 1, 0}));
  Advance(0.5);
  EXPECT_EQ(target->Position(), Vec3(10, 1, 0));
  EXPECT_THAT(notes, ElementsAre("start", "end"));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, InAPauseOnlyRealTimeAndInstantTweensEnd) {
  Time::SetScale(0);
  Linear(1, 0.1f).OnComplete(Note("game"));
  // A tween without duration needs no time to pass, but still waits for a step: `notes` is empty
  // until then.
  Tween::Scale(target, 2, 0).OnComplete(Note("instant"));
  Linear(1, 0.5f).SetClock(Clock::Real).OnComplete(Note("real"));
  EXPECT_THAT(notes, IsEmpty());
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("instant", "real"));
  EXPECT_EQ(target->LocalScale(), Vec3(2));
}

TEST_F(TweenTest, Loops) {
  const struct {
    LoopType type;
    float inSecondLoop, atEnd;
  } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
  for (const auto& [type, inSecondLoop, atEnd] : cases) {
    notes.clear();
    Linear(4, 1).From(0).SetLoops(2, type).OnComplete(Note("end"));
    Advance(1.25);
    EXPECT_NEAR(value, inSecondLoop, 1e-3);
    Advance(1);
    EXPECT_EQ(value, atEnd);
    EXPECT_THAT(notes, ElementsAre("end"));
  }
}

TEST_F(TweenTest, RelativeSpeedBasedAndFrom) {
  target->SetPosition({1, 0, 0});
  // With a speed base the last argument is a speed: the offset is 5 m long, so at 10 m/s it takes
  // 0.5 s, or 30 frames.
  Tween::Move(target, {0, 3, 4}, 10).SetRelative().SetSpeedBased().OnComplete(Note("there"));
  Tween::Scale(target, 1, 0.5f).From(0);
  // `From` applies its value at once, before any step.
  EXPECT_EQ(target->LocalScale(), Vec3(0));
  Step(29);
  EXPECT_THAT(notes, IsEmpty());
  Step();
  EXPECT_THAT(notes, ElementsAre("there"));
  EXPECT_EQ(target->Position(), Vec3(1, 3, 4));
  EXPECT_EQ(target->LocalScale(), Vec3(1));
}

TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise) {
  // 270 degrees is reached by turning 90 the other way, so halfway is -45.
  Tween::LocalRotate(target, {0, 270, 0}, 1).SetEase(Ease::Linear);
  Advance(0.5);
  EXPECT_THAT(target->Forward(), IsAt(Yaw(-45) * kForward));

  Tween::Kill(target);
  target->SetRotation({});
  Tween::LocalRotate(target, {0, 360, 0}, 1, Turn::Full)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kEndless, LoopType::Incremental);
  // Two full turns and a quarter leave the target facing right.
  Advance(2.25);
  EXPECT_THAT(target->Forward(), IsAt(kRight));
}

TEST_F(TweenTest, ShakesAndPunchesRideOnAMoveAndLeaveNoTrace) {
  // The move runs along y and the punch along z, so x shows the shake by itself. The offsets add
  // to the move and are gone at the end, which leaves the move's own (0, -3, 0).
  Tween::ShakePosition(target, 1, {.strength = 0.5f, .vibrato = 100, .fadeOut = false});
  Tween::LocalMoveY(target, -3, 1).SetRelative();
  Tween::PunchPosition(target, kForward, 0.5f);
  Tween::PunchRotation(target, {0, 20, 0}, 1);
  float widest = 0, leftmost = 0, rightmost = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    widest = std::max(widest, std::abs(target->Position().x));
    // `DeltaAngle` turns an angle such as 342 into -18, so swings to the left count as negative.
    leftmost = std::min(leftmost, DeltaAngle(0, target->EulerAngles().y));
    rightmost = std::max(rightmost, DeltaAngle(0, target->EulerAngles().y));
  }
  EXPECT_NEAR(widest, 0.35f, 0.15f);
  EXPECT_NEAR(rightmost, 20, 2);
  EXPECT_NEAR(leftmost, -18, 2);
  EXPECT_THAT(target->Position(), IsAt({0, -3, 0}));
  EXPECT_THAT(target->Forward(), IsAt(kForward));
}

TEST_F(TweenTest, AKeptTweenPausesRewindsAndRestartsFromItsFirstStart) {
  // `KeepAlive` lets the tween be restarted after it has completed.
  const Tween tween = Linear(4, 1).SetDelay(0.5f).KeepAlive().OnComplete(Note("end")).Pause();
  Advance(2);
  EXPECT_EQ(value, 0);
  tween.Play();
  Advance(1.5);
  EXPECT_EQ(value, 4);
  // Restarting puts back the first start value, 0, instead of reading the current 4. The delay
  // runs again, so one second later the tween is halfway.
  tween.Restart();
  EXPECT_EQ(value, 0);
  Advance(1);
  EXPECT_NEAR(value, 2, 1e-3);
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("end", "end"));
}

TEST_F(TweenTest, KillingFromItsOwnCallbackStopsAtOnce) {
  // Declared before it is assigned, because the callback captures it by reference and runs during
  // a later step.
  Tween tween;
  tween =
      Linear(1, 0).OnStart([&] { tween.Kill(); }).OnUpdate(Note("update")).OnComplete(Note("end"));
  // This kills the `MoveY` below as well, before it has moved anything. The x already written
  // stays, so the target ends at (1, 0, 0).
  Tween::MoveX(target, 1, 0).OnUpdate([&] { Tween::Kill(target); }).OnComplete(Note("end"));
  Tween::MoveY(target, 1, 0);
  Step(2);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(target->Position(), kRight);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, EndsSilentlyWithAnyOwnerAndReleasesItsCallbacks) {
  auto owner = std::make_unique<Scope>();
  auto captured = std::make_shared<int>();
  // The callback destroys the owner of its own tween while running. Its copy of `captured` holds a
  // second count, so a final count of 1 shows that the callback was released.
  Linear(1, 0).BindTo(*owner).OnUpdate([&, captured] { owner.reset(); }).OnComplete(Note("end"));
  Tween::MoveX(target, 1, 1).OnUpdate([&] { Destroy(object); }).OnComplete(Note("end"));
  Advance(2);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_EQ(captured.use_count(), 1);
}

TEST_F(TweenTest, AWaitingTaskGoesOnHoweverTheTweenEnds) {
  const Tween killed = Linear(1, 9);
  scope.Run(NoteAfter(killed));
  scope.Run(NoteAfter(Tween::MoveX(target, 1, 9)));
  scope.Run(NoteAfter(Linear(1, 0)));
  // An empty tween has nothing to wait for, so this task goes on at once. The other three follow
  // after the kill, the destruction and the steps.
  scope.Run(NoteAfter({}));
  EXPECT_EQ(notes.size(), 1u);
  killed.Kill();
  Destroy(object);
  Step(2);
  EXPECT_EQ(notes.size(), 4u);
}

TEST_F(TweenTest, CancellingAWaitingTaskEndsTheTween) {
  const Tween tween = Linear(1, 1);
  // Disposing of the task also kills the tween it awaits, before the tween has written a value.
  scope.Run(NoteAfter(tween)).Dispose();
  Advance(2);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(value, 0);
  EXPECT_THAT(notes, IsEmpty());
}

TEST_F(TweenTest, ASequenceWaitsForPlayAndKeepsItsOrder) {
  // The move takes 6 / 3 = 2 s and outlasts the first tween, so what is appended next begins at 2
  // s. The pause lasts until 3 s and the last tween until 4 s.
  const Sequence sequence = Sequence(scope)
                                .Append(Linear(2, 1))
                                .Insert(0, Tween::MoveX(target, 6, 3).SetSpeedBased())
                                .AppendCallback(Note("moved"))
                                .AppendInterval(1)
                                .Append(Linear(4, 1));
  sequence.OnComplete(Note("end"));
  // This second must not count, because the sequence has not been played.
  Advance(1);
  EXPECT_EQ(value, 0);
  sequence.Play();
  Advance(2);
  EXPECT_THAT(notes, ElementsAre("moved"));
  Advance(1.5);
  // 3.5 s in, the last tween is halfway from 2 to 4.
  EXPECT_NEAR(value, 3, 1e-3);
  Advance(0.5);
  EXPECT_THAT(notes, ElementsAre("moved", "end"));
}

TEST_F(TweenTest, ASequenceSurvivesItsStepsAndCanKillItself) {
  const Sequence sequence(scope);
  sequence.Append(Tween::MoveX(target, 1, 1))
      .AppendCallback(Note("on time"))
      .AppendCallback([&] { sequence.Kill(); })
      .AppendCallback(Note("too late"))
      .Append(Linear(1, 0))
      .Play();
  // The first step loses its target, yet its second still passes before the callbacks run. The
  // kill then stops the rest, so "too late" is not noted and `value` stays 0.
  Destroy(object);
  Advance(1);
  EXPECT_THAT(notes, ElementsAre("on time"));
  EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, SequencesLoopAndRestartWithTheirDelays) {
  // A lap of 0.01 s is shorter than a frame, so one step may have to run more than one lap without
  // losing any.
  Sequence(scope).AppendInterval(0.01f).AppendCallback(Note("lap")).SetLoops(5).Play();
  const Tween twinkle =
      Sequence(scope)
          .Insert(0, Linear(4, 1).SetDelay(1).SetLoops(Tween::kEndless, LoopType::Yoyo))
          .Play();
  Advance(4.25);
  EXPECT_EQ(notes.size(), 5u);
  // After the delay 3.25 loops have passed. The fourth runs backwards, so the value is 4 - 1 = 3.
  EXPECT_NEAR(value, 3, 1e-3);
  twinkle.Restart();
  Advance(0.5);
  // The restart brings back the inner tween's delay of a second too.
  EXPECT_EQ(value, 0);
  Advance(1);
  EXPECT_NEAR(value, 2, 1e-3);
}

TEST_F(TweenTest, ATemplateSetsUpAnAnimationThatReplaysOnEachActivation) {
  const Ref<SceneObject> panel = Spawn(R"(
components:
  TweenAnimation: {type: Scale, from: 0, to: 2, duration: 1, ease: Linear, autoPlay: true})");
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(panel->GetTransform().LocalScale(), Vec3(0));
    Advance(0.75);
    EXPECT_THAT(panel->GetTransform().LocalScale(), IsAt(Vec3(1.5f)));
    // Switching the object off and on plays the animation again, with its start value set before a
    // step.
    panel->SetActive(false);
    panel->SetActive(true);
  }
}

// A long game ends many targets whose slots no new target takes up for a while.
TEST_F(TweenTest, ATweenLeavesNoMemoryBehindOnceItsTargetHasEnded) {
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "The sanitizer's allocator keeps no count that the C library can give";
#endif
  constexpr int kTargets = 5000;
  const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks); };
  const auto tweenAndEnd = [&] {
    std::deque<Scope> targets(kTargets);
    for (Scope& target : targets) {
      Tween::Value(target, 0.f, 1.f, 10, [](float) {});
    }
    Step();
    // Measured before `targets` is destroyed, so the count includes the live tweens; the scopes
    // end as this returns.
    return heapInUse();
  };
  const double before = heapInUse();
  const double withTweens = tweenAndEnd();
  // Gives the runner steps in which to release the ended tweens, well before their 10 s would be
  // over.
  Advance(3);
  // What stays is the runner's table of slots, which is sized by the most targets there were.
  ASSERT_GT(withTweens - before, kTargets * 300.0);
  EXPECT_LT(heapInUse() - before, (withTweens - before) / 3);
}

}  // namespace
}  // namespace Engine
