/*
 * Runs a sequence of timed steps and checks what a kill, a new start, a linked owner or an empty
 * list does to it. Steps and callbacks all write to one trace, so its text shows the order and
 * which ending was reported.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Support/EngineTest.h"
#include "Shared/Utility/TaskSequence.h"

namespace Ravelin {
namespace {

/// A sequence of the one-second steps a, b and c, which writes down what happens.
class TaskSequenceTest : public EngineTest {
 protected:
  TaskSequenceTest() {
    for (const char name : {'a', 'b', 'c'}) {
      // The lambda only calls RunStep, whose coroutine keeps its own copy of the name while it
      // waits.
      sequence.AddTask([this, name] { return RunStep(name); });
    }
    sequence.RegisterOnCancel([this] { trace += " cancelled"; });
    sequence.RegisterOnComplete([this] { trace += " completed"; });
  }

  Task RunStep(char name) {
    trace += name;
    co_await Delay(1);
  }

  std::string trace;
  TaskSequence sequence;
};

TEST_F(TaskSequenceTest, AKilledRunStartsNoLaterStep) {
  sequence.Play();
  Advance(1.5);
  sequence.Kill();
  Advance(5);
  EXPECT_EQ(trace, "ab cancelled");
}

TEST_F(TaskSequenceTest, AReplacedRunStartsNoLaterStep) {
  sequence.Play();
  Advance(1.5);
  sequence.Play();
  Advance(5);
  // The first run stops during b, and replacing it reports no cancellation.
  EXPECT_EQ(trace, "ababc completed");
}

TEST_F(TaskSequenceTest, ALoopEndsWithItsLinkedObject) {
  Scope object;
  sequence.SetLink(object);
  sequence.SetLoop();
  sequence.Play();
  Advance(4.5);
  object.Clear();
  Advance(5);
  // The loop had begun its second round when the owner ended. The link still counts afterwards, so
  // this call starts nothing, and neither ending is reported.
  sequence.Play();
  EXPECT_EQ(trace, "abcab");
}

TEST_F(TaskSequenceTest, AnEmptyLoopDoesNotHang) {
  sequence.RemoveTaskAll();
  sequence.SetLoop();
  // Without steps a loop would never wait and so never give the frame back; it ends as cancelled
  // instead.
  sequence.Play();
  Step(3);
  EXPECT_EQ(trace, " cancelled");
}

}  // namespace

}  // namespace Ravelin
