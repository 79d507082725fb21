#pragma once

#include "InGame/Tutorial/TutorialTaskType.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class TutorialPanelVM;

/// One lesson of the tutorial. It runs until it completes, which is saved, or is cancelled.
class TutorialTaskBase {
 public:
  virtual ~TutorialTaskBase() = default;

  virtual TutorialTaskType Type() const { return TutorialTaskType::None; }
  virtual void Init() {}
  /// The task may end inside this call.
  void Begin() { OnBegin(); }
  /// For a task that has something to do in every frame; none has.
  virtual void OnUpdate() {}
  /// Ends it without saving, so that it can be given again.
  virtual void Cancel();
  virtual void Complete();
  /// Whether another task may follow this one; any may.
  virtual bool CanTransitionTo(TutorialTaskType /*type*/) const { return true; }

  bool IsEnded() const { return _isEnded; }
  const Subject<>& OnComplete() const { return _onComplete; }
  const Subject<>& OnCancel() const { return _onCancel; }
  const Subject<>& OnEndAsObservable() const { return _onEnd; }

 protected:
  /// An override calls this first. It lets go of all that an earlier beginning waited for.
  virtual void OnBegin();
  /// An override calls this first, then removes what it showed.
  virtual void OnEnd();
  static TutorialPanelVM& TutorialPanel();

  /// Owns what the task waits for, until it ends.
  Scope _tokenRegistration;

 private:
  Subject<> _onComplete;
  Subject<> _onCancel;
  Subject<> _onEnd;
  bool _isEnded = false;
};

}  // namespace Ravelin::InGame
