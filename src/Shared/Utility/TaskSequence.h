#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Shared/Prelude.h"

namespace Ravelin {

/// Steps that run one after another, and can be stopped or started over at any moment. Hold it as
/// a member: a run ends when the sequence is destroyed.
///
///     _intro.AddTask([this] { return FadeIn(); });
///     _intro.Play();
class TaskSequence {
 public:
  /// Makes a step's task afresh for each pass.
  using Step = std::function<Task()>;

  void AddTask(Step step) { _taskList.push_back(std::move(step)); }
  /// Also kills the run.
  void RemoveTaskAll();

  /// Called by every Kill, and by nothing else.
  void RegisterOnCancel(std::function<void()> action) { _onCancel = std::move(action); }
  /// Called when a run has passed its last step.
  void RegisterOnComplete(std::function<void()> action) { _onComplete = std::move(action); }
  void SetLoop() { _isLoop = true; }
  /// Later runs also end, silently, with this object.
  void SetLink(Ref<Lifetime> object) { _link = object; }

  /// Starts from the first step. A run that is under way ends silently.
  void Play();
  void Kill();

 private:
  Task RunPasses();

  std::vector<Step> _taskList;
  std::function<void()> _onCancel;
  std::function<void()> _onComplete;
  std::optional<Ref<Lifetime>> _link;
  bool _isLoop = false;
  Scope _run;
};

}  // namespace Ravelin
