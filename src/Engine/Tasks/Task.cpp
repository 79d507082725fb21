/*
 * Connects each coroutine to its run, its caller and the object it belongs to. Joining a run lets
 * that object adopt a guard, which ends the run if the object ends first; finishing or destroying
 * the coroutine dismisses the guard.
 */
#include "Engine/Tasks/Task.h"

namespace Engine {

/// Ends a run when it is ended itself, unless it was dismissed.
class TaskPromise::Guard final : public Binding {
 public:
  explicit Guard(TaskRun& run) : _run(run.weak_from_this()) {}

  void Dismiss() {
    // Let go of first, so that ending the guard finds no run to end.
    _run.reset();
    End();
  }

 private:
  void OnEnd() override {
    if (const auto run = _run.lock()) run->End();
  }

  std::weak_ptr<TaskRun> _run;
};

TaskPromise::~TaskPromise() {
  if (_guard) _guard->Dismiss();
}

void TaskPromise::Join(TaskRun& run, std::coroutine_handle<> caller) {
  _run = &run;
  _caller = caller;
  if (_subject == Ref<Lifetime>()) return;
  _guard = std::make_shared<Guard>(run);
  Owner(_subject).Adopt(_guard);
}

std::coroutine_handle<> TaskPromise::Return::await_suspend(std::coroutine_handle<>) const noexcept {
  // A finished coroutine can outlive its last step, and its object may then end without cancelling
  // the caller.
  if (promise._guard) promise._guard->Dismiss();
  // Without a caller, control falls back to the loop in `TaskRun::Resume`.
  if (!promise._caller || promise._run->IsEnded()) return std::noop_coroutine();
  return promise._caller;
}

Subscription Lifetime::Run(Task task) {
  const std::shared_ptr<TaskRun> run = std::move(task).Detach();
  // Adopted before it starts, so that an owner ending during the first stretch ends the run too.
  Subscription subscription = Adopt(run);
  run->Resume(0);
  return subscription;
}

}  // namespace Engine
