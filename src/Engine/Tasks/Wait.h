#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Reactive/Observable.h"
#include "Engine/Tasks/Task.h"

namespace Engine {

/// The one way for a task to wait; every other wait is made from it. `begin` starts whatever will
/// call the resumer, owned by the scope, which ends when the wait is over or the task is cancelled.
///
///     co_await Wait([&](Scope& wait, Resumer resume) { ads.Show({wait, resume}); });
class [[nodiscard]] Wait {
 public:
  using Begin = std::function<void(Scope&, Resumer)>;

  explicit Wait(Begin begin) : _begin(std::move(begin)) {}

  bool await_ready() const noexcept { return false; }
  template <std::derived_from<TaskPromise> Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    TaskRun& run = waiting.promise().GetRun();
    if (!run.IsEnded()) _begin(_scope, Resumer(run, waiting));
  }
  void await_resume() { _scope.Clear(); }

 private:
  Begin _begin;
  Scope _scope;
};

/// A delay of zero ends at the next tick, even while the game is paused.
Wait Delay(double seconds, Clock clock = Clock::Game);
Wait NextFrame();
/// Looks at once, then in every frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);
/// Ends only by cancellation.
Wait Forever();

/// Runs the tasks side by side until all have ended.
Task WhenAll(std::vector<Task> tasks);

template <std::same_as<Task>... Tasks>
std::vector<Task> TaskList(Tasks... tasks) {
  std::vector<Task> list;
  (list.push_back(std::move(tasks)), ...);
  return list;
}

template <std::same_as<Task>... Tasks>
Task WhenAll(Tasks... tasks) {
  return WhenAll(TaskList(std::move(tasks)...));
}

/// The next value of a stream. That of a property is its current one.
template <class T>
TaskOf<T> NextValue(Observable<T> stream) {
  std::optional<T> received;
  co_await Wait([&](Scope& wait, Resumer resume) {
    stream.First().Subscribe(wait, [&received, resume](const T& value) {
      received = value;
      resume();
    });
  });
  co_return std::move(*received);
}

template <class Stream, class T>
TaskOf<T> NextValue(const Operators<Stream, T>& stream) {
  return NextValue(Observable<T>(stream));
}

}  // namespace Engine
