#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

#include "Engine/Core/Lifetime.h"

namespace Engine {

/// One started task together with the tasks that it awaits. Ending it frees them all; when that is
/// asked from inside, they are freed as soon as they have suspended.
class TaskRun final : public Binding, public std::enable_shared_from_this<TaskRun> {
 public:
  /// Takes over the outermost coroutine. `error` is where that leaves an exception.
  TaskRun(std::coroutine_handle<> root, const std::exception_ptr& error)
      : _root(root), _error(&error), _waiting(root) {}
  ~TaskRun() override;

  /// Notes where to go on, and returns the ticket that `Resume` needs for it.
  std::uint64_t Suspend(std::coroutine_handle<> waiting);
  /// Goes on, unless the ticket was used already. The first ticket is 0.
  void Resume(std::uint64_t ticket);

 private:
  void OnEnd() override;
  void Free();

  std::coroutine_handle<> _root;
  const std::exception_ptr* _error;
  std::coroutine_handle<> _waiting;
  std::uint64_t _ticket = 0;
  bool _isRunning = false;
  bool _isResumeDue = false;
};

/// Ends one wait of a task. Safe to keep, to call twice, and to call after the task is gone.
class Resumer {
 public:
  Resumer() = default;
  Resumer(TaskRun& run, std::coroutine_handle<> waiting)
      : _run(run.weak_from_this()), _ticket(run.Suspend(waiting)) {}

  void operator()() const {
    if (const auto run = _run.lock()) run->Resume(_ticket);
  }

 private:
  std::weak_ptr<TaskRun> _run;
  std::uint64_t _ticket = 0;
};

}  // namespace Engine
