#pragma once

#include "InGame/Controller/PlayerControllerModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

/// Steps the player controller in every frame.
class PlayerControllerVM final : public VM<PlayerControllerModel> {
 public:
  /// The one that was initialised last; empty once its scene is gone.
  static Ref<PlayerControllerVM> Controller() { return _controller; }
  /// Its model, or null.
  static PlayerControllerModel* Model() { return _controller ? _controller->_prop.get() : nullptr; }

  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<PlayerControllerModel> model) override;

  const ReadOnlyProperty<Vec3>& MoveInputAxis() const { return _prop->MoveInputAxis(); }
  const ReadOnlyProperty<Vec3>& RelativeMoveInputAxis() const {
    return _prop->RelativeMoveInputAxis();
  }
  const ReadOnlyProperty<Vec3>& LookInputAxis() const { return _prop->LookInputAxis(); }
  const ReadOnlyProperty<Vec3>& RelativeLookInputAxis() const {
    return _prop->RelativeLookInputAxis();
  }

 private:
  void SetEvent() override;

  static inline Ref<PlayerControllerVM> _controller;
  Ref<Joystick> _joystick;
};

}  // namespace Ravelin::InGame
