#include "InGame/Common/HealthBar/Billboard.h"

#include "Engine/Render/Camera.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(Billboard);

void Billboard::OnStart() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  // Late, so that an owner that turns in this frame does not take the widget with it.
  Every(Phase::LateStreams, camera, [this, camera, turn = Yaw(_angle)] {
    GetTransform().SetRotation(camera->GetTransform().Rotation() * turn);
  });
}

}  // namespace Ravelin::InGame
