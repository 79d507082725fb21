#pragma once

#include <concepts>
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "Engine/Core/Ref.h"
#include "Engine/Tasks/TaskRun.h"

namespace Engine {

/// What the promises of all tasks share.
class TaskPromise {
 public:
  TaskPromise() = default;
  /// The compiler passes the coroutine's arguments here, the object of a member function first.
  template <class First, class... Rest>
  explicit TaskPromise(First& first, Rest&...) {
    if constexpr (std::derived_from<First, Lifetime>) {
      _subject = const_cast<std::remove_const_t<First>&>(first);
    }
  }
  ~TaskPromise();

  TaskRun& GetRun() const { return *_run; }
  const std::exception_ptr& Error() const { return _error; }
  /// Makes the coroutine a part of a run. `caller` goes on when it has finished.
  void Join(TaskRun& run, std::coroutine_handle<> caller);

  std::suspend_always initial_suspend() const noexcept { return {}; }
  auto final_suspend() noexcept { return Return{{}, *this}; }
  void unhandled_exception() { _error = std::current_exception(); }

 private:
  struct Return : std::suspend_always {
    TaskPromise& promise;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept;
  };
  class Guard;

  TaskRun* _run = nullptr;
  std::coroutine_handle<> _caller;
  std::exception_ptr _error;
  /// The object whose member function this is, and what ends the run should it vanish meanwhile.
  Ref<Lifetime> _subject;
  std::shared_ptr<Guard> _guard;
};

/// Keeps the value that a task returns.
template <class T>
class TaskResult {
 public:
  void return_value(T value) { _value = std::move(value); }
  T Take() { return std::move(*_value); }

 private:
  std::optional<T> _value;
};

template <>
class TaskResult<void> {
 public:
  void return_void() const {}
  void Take() const {}
};

/// A coroutine on the frame loop. It does nothing until it is awaited or given to an owner's `Run`
/// or a component's `StartRoutine`; it then runs at once up to its first wait.
///
/// A cancelled task never resumes, nor do the tasks that await it; their locals are destroyed. A
/// task that is a member function of a `Lifetime` is also cancelled when that object ends, so
/// `this` is good after every wait. Take arguments by value, and never write a task as a capturing
/// lambda.
template <class T>
class [[nodiscard]] TaskOf {
 public:
  struct promise_type : TaskPromise, TaskResult<T> {
    using TaskPromise::TaskPromise;
    TaskOf get_return_object() { return TaskOf(Handle::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  TaskOf(TaskOf&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
  TaskOf& operator=(TaskOf&& other) noexcept {
    std::swap(_handle, other._handle);
    return *this;
  }
  ~TaskOf() {
    if (_handle) _handle.destroy();
  }

  bool await_ready() const noexcept { return false; }

  template <std::derived_from<TaskPromise> Caller>
  std::coroutine_handle<> await_suspend(std::coroutine_handle<Caller> caller) {
    TaskRun& run = caller.promise().GetRun();
    _handle.promise().Join(run, caller);
    if (run.IsEnded()) return std::noop_coroutine();
    return _handle;
  }

  T await_resume() {
    if (_handle.promise().Error()) std::rethrow_exception(_handle.promise().Error());
    return _handle.promise().Take();
  }

  /// Hands the coroutine over to a run of its own, which `Resume(0)` starts.
  std::shared_ptr<TaskRun> Detach() && {
    const Handle handle = std::exchange(_handle, nullptr);
    auto run = std::make_shared<TaskRun>(handle, handle.promise().Error());
    handle.promise().Join(*run, nullptr);
    return run;
  }

 private:
  explicit TaskOf(Handle handle) : _handle(handle) {}

  Handle _handle;
};

using Task = TaskOf<void>;

}  // namespace Engine
