#pragma once

#include "Common/SceneVM.h"
#include "InGame/Core/InGameSceneModel.h"

namespace Ravelin::InGame {

class DroneManager;
class GameLooperVM;
class InGameCoreCamera;
class PlayerCharacterVM;
class PlayerControllerVM;

/// The root of the in-game scene: when it starts, it builds every system there in a fixed order.
class InGameSceneVM final : public SceneVM<InGameSceneModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<InGameSceneModel> prop) override;

 private:
  void Bind() override;
  void Exit(const SceneExitMessage& message) override;

  Ref<PlayerControllerVM> _playerController;
  Ref<PlayerCharacterVM> _playerCharacter;
  Ref<GameLooperVM> _gameLooper;
  Ref<InGameCoreCamera> _inGameCoreCamera;
  Ref<DroneManager> _droneManager;
};

}  // namespace Ravelin::InGame
