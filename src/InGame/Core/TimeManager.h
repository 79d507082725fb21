#pragma once

#include "Shared/Utility/QMSceneSingleton.h"

namespace Ravelin::InGame {

/// The in-game scene's counted pause: the game runs only once every pause has had its resume.
class TimeManager final : public QMSceneSingleton<TimeManager> {
 public:
  /// A pause all but stops game time, so that nothing ever divides by a frame of zero length.
  static constexpr float kPausedTimeScale = 0.0001f;

  void Pause();
  /// One too many does no harm, and restores the default scale.
  void Resume();
  /// Also counts as a resume.
  void SetDefaultTimeScale(float timeScale);

  /// `timeScale` is relative to the default scale.
  void PlaySlowMotion(float timeScale) const;
  /// Leaves a pause in force.
  void StopSlowMotion() const;

  const Subject<>& OnPaused() const { return _onPaused; }
  const Subject<>& OnResumed() const { return _onResumed; }
  const ReadOnlyProperty<bool>& IsPaused() const { return _isPaused; }

  /// The time scale of normal play.
  float DefaultTimeScale = 1;

 private:
  Subject<> _onPaused;
  Subject<> _onResumed;
  Property<bool> _isPaused;
  int _pauseQueCount = 0;
};

}  // namespace Ravelin::InGame
