#pragma once

#include <functional>
#include <list>
#include <memory>
#include <vector>

#include "Engine/Core/Lifetime.h"
#include "Engine/Core/Math.h"
#include "Engine/Tasks/TaskRun.h"
#include "Engine/Tween/TweenSettings.h"

namespace Engine {

/// What a `Tween` handle points to: the timing, loops and callbacks that all tweens share. On its
/// own it only lets time pass. Whoever calls it holds it for the call, since any callback may end
/// it.
class TweenState : public Binding, public std::enable_shared_from_this<TweenState> {
 public:
  TweenSettings settings;

  bool IsPlaying() const { return _isPlaying; }
  bool IsComplete() const { return _isComplete; }
  /// Seconds from the beginning of the delay to the end of the last loop; infinite when endless.
  double Length() const;

  void Play();
  void Pause() { _isPlaying = false; }
  void Rewind();
  void Kill();
  /// Goes forward to a moment, counted from the beginning of the delay.
  void Seek(double time);
  /// Leaves the runner, to be moved by a sequence from now on.
  void BecomeStep();

  void Listen(TweenEvent event, std::function<void()> function);
  /// Resumes a task at the end. Should `wait` end first, so does the tween.
  void Await(Scope& wait, Resumer resume);

  virtual void StartFrom(const Vec4&) {}

 protected:
  /// Reads what the tween starts from, and returns how far it has to go.
  virtual float ReadStart() { return 0; }
  /// Writes what is to be seen `time` seconds into a loop.
  virtual void Show(int /*loop*/, double /*time*/) {}
  virtual void ShowStart() { Show(0, 0); }
  void OnEnd() override;

  /// 0 at the start value and 1 at the end value, eased, with the loop type applied.
  float Progress(int loop, double time) const;
  /// Changes whenever the tween is moved or ended, so that an update under way can give up.
  unsigned Epoch() const { return _epoch; }

 private:
  friend class TweenRunner;
  class Waiter;

  struct Reaction {
    TweenEvent event;
    std::function<void()> function;
  };

  void Prepare();
  void Finish();
  /// False when a callback has ended or moved the tween.
  bool Raise(TweenEvent event);

  double _elapsed = 0;
  unsigned _epoch = 0;
  int _callDepth = 0;
  bool _isPlaying = false;
  bool _isListed = false;
  bool _isStep = false;
  bool _isPrepared = false;
  bool _hasStarted = false;
  bool _isComplete = false;
  std::list<Reaction> _reactions;  // A list, as a callback may add another.
  std::vector<std::shared_ptr<Waiter>> _waiters;
};

}  // namespace Engine
