#include "Engine/Tasks/TaskRun.h"

#include <utility>

namespace Engine {

TaskRun::~TaskRun() { Free(); }

std::uint64_t TaskRun::Suspend(std::coroutine_handle<> waiting) {
  _waiting = waiting;
  return _ticket;
}

void TaskRun::Resume(std::uint64_t ticket) {
  if (IsEnded() || ticket != _ticket) return;
  ++_ticket;
  _isResumeDue = true;
  // A wait that ends while it is being set up is taken up by the loop further down the stack.
  if (_isRunning) return;

  const auto held = shared_from_this();
  _isRunning = true;
  while (std::exchange(_isResumeDue, false) && !IsEnded()) {
    _waiting.resume();
  }
  _isRunning = false;

  if (!IsEnded() && !_root.done()) return;
  const std::exception_ptr error = *_error;
  End();
  Free();
  if (error) std::rethrow_exception(error);
}

void TaskRun::OnEnd() {
  if (!_isRunning) Free();
}

void TaskRun::Free() {
  if (_root) std::exchange(_root, nullptr).destroy();
}

}  // namespace Engine
