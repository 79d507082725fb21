#pragma once

#include "InGame/Common/Drone/DroneModel.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class CharacterController;
}  // namespace Engine

namespace Ravelin::InGame {

class EnemyDetectorVM;
class WeaponVM;

/// Marks the drone's looks, which move by their own animator.
class DroneSkin final : public Component {};

/// The survivor's flying companion. It cannot be hurt, and attacks whatever the survivor aims at.
class DroneVM final : public VM<DroneModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<DroneModel> model) override;

  const Ref<CharacterController>& Controller() const { return _controller; }
  const Ref<WeaponVM>& Weapon() const { return _weapon; }

 private:
  void Bind() override;
  void SetEvent() override;

  Ref<EnemyDetectorVM> _enemyDetector;
  Ref<WeaponVM> _weapon;
  Ref<DroneSkin> _skin;
  Ref<SceneObject> _statesRoot;
  Ref<CharacterController> _controller;
};

}  // namespace Ravelin::InGame
