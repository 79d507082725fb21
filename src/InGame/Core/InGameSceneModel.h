#pragma once

#include <memory>

#include "Common/SceneModel.h"

namespace Ravelin::InGame {

class GameLooperModel;
class PlayerCharacterModel;
class PlayerControllerModel;

/// The root of the in-game scene's models.
class InGameSceneModel final : public SceneModel {
 public:
  InGameSceneModel();

  /// Writes what is not saved at each change.
  void Save() const;

  const std::shared_ptr<PlayerControllerModel> PlayerController;
  const std::shared_ptr<PlayerCharacterModel> PlayerCharacter;
  const std::shared_ptr<GameLooperModel> GameLooper;
};

}  // namespace Ravelin::InGame
