#pragma once

#include "Engine/Core/Singleton.h"
#include "Engine/Reactive/Subject.h"

namespace Engine {

/// The game's dealings with the process that hosts it: leaving, returning and quitting.
class Application : public Singleton<Application> {
 public:
  /// True on going to the background, false on returning.
  Subject<bool> OnBackground;
  /// The last notice, before anything is destroyed.
  Subject<> OnQuit;

  /// Asks the host to quit after this frame.
  void Quit() { _isQuitRequested = true; }
  bool IsQuitRequested() const { return _isQuitRequested; }
  bool IsInBackground() const { return _isInBackground; }

  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  int TargetFrameRate() const { return _targetFrameRate; }

  /// For the host. Only a change is announced.
  void NotifyBackground(bool isInBackground) {
    if (std::exchange(_isInBackground, isInBackground) != isInBackground) {
      OnBackground.Emit(isInBackground);
    }
  }

  /// For the host. Quitting counts as going to the background first.
  void NotifyQuit() {
    NotifyBackground(true);
    OnQuit.Emit();
  }

 private:
  int _targetFrameRate = 60;
  bool _isInBackground = false;
  bool _isQuitRequested = false;
};

}  // namespace Engine
