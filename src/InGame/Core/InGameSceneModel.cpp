/*
 * Creates the models of the controller, the player and the game loop together with the scene's
 * model, and on saving writes out the wallet.
 */
#include "InGame/Core/InGameSceneModel.h"

#include "InGame/Character/Player/PlayerCharacterModel.h"
#include "InGame/Controller/PlayerControllerModel.h"
#include "InGame/Core/GameLooperModel.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

InGameSceneModel::InGameSceneModel()
    : PlayerController(std::make_shared<PlayerControllerModel>()),
      PlayerCharacter(std::make_shared<PlayerCharacterModel>()),
      GameLooper(std::make_shared<GameLooperModel>()) {}

void InGameSceneModel::Save() const { WalletService::I().Save(); }

}  // namespace Ravelin::InGame
