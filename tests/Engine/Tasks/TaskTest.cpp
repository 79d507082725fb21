/*
 * Runs coroutines on a scope or a component and steps the engine, then reads from the journal what
 * ran and in which order. Taking the journal also empties it, so successive checks in a test stay
 * apart.
 */
#include "Engine/Support/EngineTest.h"
#include "Engine/Support/Probe.h"

namespace Engine {
namespace {

using Tasks = EngineTest;

Task NoteAfter(double seconds, std::string entry) {
  co_await Delay(seconds);
  Journal::Note(entry);
}

/// Writes to the journal when the coroutine that holds it is freed.
struct Local {
  ~Local() { Journal::Note("freed"); }
};

class Worker : public Component {
 public:
  Task Outer() {
    // Lives in the coroutine's frame, so "freed" is noted when the frame is destroyed, whether or
    // not the body finished.
    const Local local;
    co_await Inner();
    Journal::Note("outer");
  }

  TaskOf<int> Count() {
    co_await Delay(1);
    co_return ++_count;
  }

 private:
  Task Inner() {
    co_await NextFrame();
    // Stops `Outer`, which is waiting for this very coroutine. The code after it still runs, so
    // "inner" is noted but "outer" is not.
    StopAllRoutines();
    Journal::Note("inner");
  }

  int _count = 0;
};

Task NoteCount(Ref<Worker> worker) {
  const Local local;
  Journal::Note(std::to_string(co_await worker->Count()));
}

TEST_F(Tasks, RunAtOnceAndWaitForSeveral) {
  scope.Run([]() -> Task {
    Journal::Note("begun");
    // Both waits run side by side, so the time is 2.0 and not 3.0.
    co_await WhenAll(NoteAfter(2, "slow"), NoteAfter(1, "quick"));
    co_await Until([] { return true; });
    Journal::Note(fmt::format("{:.1f}", Time::Now()));
  }());
  EXPECT_EQ(Journal::Take(), "begun");
  Advance(5);
  EXPECT_EQ(Journal::Take(), "quick slow 2.0");
}

TEST_F(Tasks, ARoutineStoppedFromInsideIsFreedOnlyOnceItHasSuspended) {
  const Ref<Worker> worker = CreateObject("Worker")->AddComponent<Worker>();
  worker->StartRoutine(worker->Outer());
  Step();
  EXPECT_EQ(Journal::Take(), "inner freed");
}

TEST_F(Tasks, DeactivationEndsRoutinesButNotTasks) {
  const Ref<Worker> worker = CreateObject("Worker")->AddComponent<Worker>();
  worker->StartRoutine(NoteAfter(1, "routine"));
  worker->Run(NoteAfter(1, "task"));
  worker->GetObject().SetActive(false);
  // Started while the object is inactive, so it never runs, even after reactivation.
  worker->StartRoutine(NoteAfter(1, "late"));
  worker->GetObject().SetActive(true);
  Advance(2);
  EXPECT_EQ(Journal::Take(), "task");
}

TEST_F(Tasks, AwaitingAMemberOfAnObjectThatVanishesCancelsTheCaller) {
  const Ref<Worker> worker = CreateObject("Worker")->AddComponent<Worker>();
  scope.Run(NoteCount(worker));
  Advance(1);
  EXPECT_EQ(Journal::Take(), "1 freed");

  const Subscription run = scope.Run(NoteCount(worker));
  // `Count` would touch `_count` of a destroyed worker. Instead the caller's frame is freed
  // without noting a number.
  Destroy(worker->GetObject());
  Advance(2);
  EXPECT_EQ(Journal::Take(), "freed");
  EXPECT_FALSE(run.IsActive());
}

TEST_F(Tasks, AResumerEndsItsOwnWaitOnly) {
  Resumer kept;
  Subject<int> numbers;
  // The pointer and stream are parameters, which the frame copies; captures would die with the
  // temporary lambda.
  scope.Run([](Resumer* keep, Observable<int> stream) -> Task {
    co_await Wait([keep](Scope&, Resumer resume) { *keep = resume; });
    Journal::Note(std::to_string(co_await NextValue(stream)));
  }(&kept, numbers));
  kept();
  // The first call ended the wait. This one must not end the wait for a number that followed it.
  kept();
  numbers.Emit(4);
  numbers.Emit(5);
  kept();
  EXPECT_EQ(Journal::Take(), "4");
}

TEST_F(Tasks, AnExceptionLeavesTheFrame) {
  scope.Run([]() -> Task {
    // Puts the throw inside `Step` instead of `Run`.
    co_await NextFrame();
    co_await Ref<Worker>()->Count();
  }());
  EXPECT_THROW(Step(), MissingReference);
}

}  // namespace
}  // namespace Engine
