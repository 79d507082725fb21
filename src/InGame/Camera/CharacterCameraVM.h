#pragma once

#include "InGame/Camera/ActorCamera.h"
#include "InGame/Camera/CharacterCameraModel.h"

namespace Ravelin::InGame {

/// The follow camera's rig. Tunable parameters say where the camera sits on it.
class CharacterCameraVM final : public ActorCamera<CharacterCameraModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<CharacterCameraModel> model) override;

 private:
  void Bind() override;
  void SetEvent() override;

  float _interpSpeed = 5;
  float _lookTargetBlendScale = 0.4f;
};

}  // namespace Ravelin::InGame
