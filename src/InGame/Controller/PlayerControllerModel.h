#pragma once

#include "InGame/Controller/IControllable.h"
#include "Shared/MVVM/Model.h"

namespace Engine {
class Joystick;
}  // namespace Engine

namespace Ravelin::InGame {

/// Reads the joystick and the keyboard, and hands the direction to the possessed actor.
class PlayerControllerModel : public Model {
 public:
  PlayerControllerModel();

  const ReadOnlyProperty<Ref<IControllable>>& Pawn() const { return _pawn; }
  void PossessActor(Ref<IControllable> pawn);
  void SetJoystick(Ref<Joystick> joystick) { _joystick = joystick; }
  const ReadOnlyProperty<bool>& CanInput() const { return _canInput; }
  void SetCanInput(bool canInput) { _canInput.Set(canInput); }

  /// A direction on the ground, or zero: any deflection is a full one.
  Vec3 GetMoveInputAxis() const;
  /// The same from the keyboard alone.
  Vec3 GetLookInputAxis() const;
  void UpdateMoveInput();
  void UpdateLookInput();

  const ReadOnlyProperty<Vec3>& MoveInputAxis() const { return _moveInputAxis; }
  const ReadOnlyProperty<Vec3>& RelativeMoveInputAxis() const { return _relativeMoveInputAxis; }
  const ReadOnlyProperty<Vec3>& LookInputAxis() const { return _lookInputAxis; }
  const ReadOnlyProperty<Vec3>& RelativeLookInputAxis() const { return _relativeLookInputAxis; }

 private:
  Vec3 AxisWithKeyboard(Vec2 stick) const;
  Vec3 RelativeToCamera(Vec3 axis) const;

  Property<Ref<IControllable>> _pawn;
  Property<Vec3> _moveInputAxis;
  Property<Vec3> _relativeMoveInputAxis;
  Property<Vec3> _lookInputAxis;
  Property<Vec3> _relativeLookInputAxis;
  Property<bool> _canInput{true};
  Ref<Joystick> _joystick;
  Ref<Transform> _cameraTransform;
};

}  // namespace Ravelin::InGame
