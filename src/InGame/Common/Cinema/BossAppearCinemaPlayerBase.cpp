/*
 * Holds a shot for four seconds with a roar halfway, then waits 1.5 more after letting the camera
 * go.
 */
#include "InGame/Common/Cinema/BossAppearCinemaPlayerBase.h"

#include "Engine/Camera/VirtualCamera.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(BossAppearCinemaPlayerBase);

Task BossAppearCinemaPlayerBase::Play() {
  SwitchOn(*_camera, 99);
  co_await Delay(2);
  Roar(1.5f);
  co_await Delay(2);
  SwitchOff(*_camera);
  co_await Delay(1.5);
}

}  // namespace Ravelin::InGame
