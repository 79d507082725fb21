/*
 * Gives the cinematics their shared tools: cameras that are switched by priority and activity
 * together, and the boss's roar.
 */
#include "InGame/Common/Cinema/CinemaPlayer.h"

#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Tween/Tween.h"
#include "Shared/Service/HapticsService.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

void CinemaPlayer::Describe(Fields& fields) { fields.Required("_camera", _camera); }

void CinemaPlayer::SwitchOn(VirtualCamera& camera, int priority) {
  // The priority goes in before the object wakes, so that the shot starts with the right one;
  // `SwitchOff` goes the other way round.
  camera.SetPriority(priority);
  camera.GetObject().SetActive(true);
}

void CinemaPlayer::SwitchOff(VirtualCamera& camera) {
  camera.GetObject().SetActive(false);
  camera.SetPriority(0);
}

void CinemaPlayer::Roar(float duration) const {
  HapticsService::I().PlayBossTaunt();
  if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("monster_growl");
  // The punch runs along the camera's own view axis, 1.5 units forward, whichever way the shot
  // faces.
  Transform& shot = _camera->GetTransform();
  Tween::PunchPosition(shot, shot.Forward() * 1.5f, duration, {.vibrato = 210});
}

}  // namespace Ravelin::InGame
