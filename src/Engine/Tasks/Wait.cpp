/*
 * Builds the ready-made waits by handing a resumer to a timer, a condition or a group of tasks.
 * Whatever they start belongs to the wait's scope and ends with it.
 */
#include "Engine/Tasks/Wait.h"

#include "Engine/Reactive/Timer.h"

namespace Engine {
namespace {

Task RunThen(Task task, std::function<void()> then) {
  co_await task;
  then();
}

Task WhenEnough(std::vector<Task> tasks, std::size_t needed) {
  // With no tasks nothing would ever call the resumer.
  if (needed == 0) co_return;
  // Capturing by reference works because `tasks` and `needed` live in this coroutine's frame,
  // which stays suspended during the wait.
  co_await Wait([&](Scope& wait, Resumer resume) {
    for (Task& task : tasks) {
      wait.Run(RunThen(std::move(task), [&needed, resume] {
        if (needed == 0) return;
        if (--needed == 0) resume();
      }));
    }
  });
}

}  // namespace

Wait Delay(double seconds, Clock clock) {
  return Wait([=](Scope& wait, Resumer resume) { Timer::After(wait, seconds, resume, clock); });
}

Wait NextFrame() {
  return Wait([](Scope& wait, Resumer resume) { Timer::NextFrame(wait, resume); });
}

Wait Until(std::function<bool()> condition) {
  return Wait([condition = std::move(condition)](Scope& wait, Resumer resume) {
    // Resuming during the set-up is allowed: the run's loop picks it up once the coroutine has
    // suspended.
    if (condition()) return resume();
    Timer::When(wait, condition, resume);
  });
}

Wait While(std::function<bool()> condition) {
  return Until([condition = std::move(condition)] { return !condition(); });
}

Wait Forever() {
  return Wait([](Scope&, const Resumer&) {});
}

Task WhenAll(std::vector<Task> tasks) {
  // Read before the move, which may leave the vector empty.
  const std::size_t count = tasks.size();
  return WhenEnough(std::move(tasks), count);
}

}  // namespace Engine
