/*
 * Sets the engine's time scale for pauses, slow motion and normal play, with a counter that lets
 * pauses overlap.
 */
#include "InGame/Core/TimeManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(TimeManager);

void TimeManager::Pause() {
  _isPaused.Set(true);
  _onPaused.Emit();
  Time::SetScale(kPausedTimeScale);
  ++_pauseQueCount;
}

void TimeManager::Resume() {
  // Without the floor at zero, a surplus resume would leave -1, and two later pauses would end at
  // the first resume.
  _pauseQueCount = std::max(0, _pauseQueCount - 1);
  if (_pauseQueCount > 0) return;
  _isPaused.Set(false);
  _onResumed.Emit();
  Time::SetScale(DefaultTimeScale);
}

void TimeManager::SetDefaultTimeScale(float timeScale) {
  DefaultTimeScale = timeScale;
  Resume();
}

void TimeManager::PlaySlowMotion(float timeScale) const {
  Time::SetScale(DefaultTimeScale * timeScale);
}

void TimeManager::StopSlowMotion() const {
  if (!_isPaused.Value()) Time::SetScale(DefaultTimeScale);
}

}  // namespace Ravelin::InGame
