/*
 * Publishes this controller for static access, passes the scene's joystick to the model, and
 * updates move and look input every frame.
 */
#include "InGame/Controller/PlayerControllerVM.h"

#include "Engine/Ui/Widgets/Joystick.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(PlayerControllerVM);

void PlayerControllerVM::Describe(Fields& fields) { fields("_joystick", _joystick); }

void PlayerControllerVM::Init(std::shared_ptr<PlayerControllerModel> model) {
  _controller = this;
  // Must come before the model is moved away below.
  if (_joystick) model->SetJoystick(_joystick);
  VM::Init(std::move(model));
}

void PlayerControllerVM::SetEvent() {
  EveryFrame([this] {
    _prop->UpdateMoveInput();
    _prop->UpdateLookInput();
  });
}

}  // namespace Ravelin::InGame
