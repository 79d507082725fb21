/*
 * Turns joystick and keyboard readings into ground directions for the possessed actor. Each update
 * stores the raw axis, derives the camera-relative one from it and calls the pawn last, so the
 * properties are already current by then.
 */
#include "InGame/Controller/PlayerControllerModel.h"

#include "Engine/Input/Input.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Widgets/Joystick.h"

namespace Ravelin::InGame {

PlayerControllerModel::PlayerControllerModel() {
  if (const auto camera = Camera::Main()) _cameraTransform = camera->GetTransform();
}

void PlayerControllerModel::PossessActor(Ref<IControllable> pawn) {
  if (_pawn.Value()) _pawn.Value()->OnUnPossessed();
  _pawn.Set(pawn);
  if (pawn) pawn->OnPossessed();
}

Vec3 PlayerControllerModel::GetMoveInputAxis() const {
  return AxisWithKeyboard(_joystick ? _joystick->Direction() : Vec2{});
}

Vec3 PlayerControllerModel::GetLookInputAxis() const { return AxisWithKeyboard({}); }

void PlayerControllerModel::UpdateMoveInput() {
  _moveInputAxis.Set(GetMoveInputAxis());
  _relativeMoveInputAxis.Set(RelativeToCamera(_moveInputAxis.Value()));
  if (_pawn.Value())
    _pawn.Value()->OnMoveInput(_moveInputAxis.Value(), _relativeMoveInputAxis.Value());
}

void PlayerControllerModel::UpdateLookInput() {
  _lookInputAxis.Set(GetLookInputAxis());
  _relativeLookInputAxis.Set(RelativeToCamera(_lookInputAxis.Value()));
  if (_pawn.Value())
    _pawn.Value()->OnLookInput(_lookInputAxis.Value(), _relativeLookInputAxis.Value());
}

Vec3 PlayerControllerModel::AxisWithKeyboard(Vec2 stick) const {
  if (!_canInput.Value()) return {};
  const Input& input = Input::I();
  // Stick and keys are added before normalising: a stick at (0.3, 0) with a horizontal key axis of
  // 1 gives 1.3, which becomes (1, 0, 0).
  return Normalized(Vec3{stick.x + input.Axis("Horizontal"), 0, stick.y + input.Axis("Vertical")});
}

Vec3 PlayerControllerModel::RelativeToCamera(Vec3 axis) const {
  // Only the camera's heading is applied, so its downward tilt cannot lift the direction off the
  // ground.
  return _cameraTransform ? Yaw(_cameraTransform->EulerAngles().y) * axis : axis;
}

}  // namespace Ravelin::InGame
