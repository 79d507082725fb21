/*
 * Plays the boss's release: a shot with a warning sound, a roar, and the release itself 3.5
 * seconds in.
 */
#include "InGame/Common/Cinema/BossReleasingCinemaPlayer.h"

#include "Engine/Camera/VirtualCamera.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(BossReleasingCinemaPlayer);

Task BossReleasingCinemaPlayer::Play() {
  SwitchOn(*_camera, 99);
  if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("boss_warning_less_volume");
  co_await Delay(2);
  Roar(1);
  co_await Delay(1.5);
  OnBossRelease();
  // Keeps the shot for a second so that the release is seen.
  co_await Delay(1);
  SwitchOff(*_camera);
}

}  // namespace Ravelin::InGame
