/*
 * Builds the in-game scene from its root model. The camera, panels and settings come up first,
 * then the controller and the player, which possession ties together, and last the game loop and
 * the drones. Leaving the scene saves the model before the base class handles the exit.
 */
#include "InGame/Core/InGameSceneVM.h"

#include "Engine/Core/Application.h"
#include "InGame/Camera/InGameCoreCamera.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Drone/DroneManager.h"
#include "InGame/Controller/PlayerControllerVM.h"
#include "InGame/Core/GameLooperVM.h"
#include "InGame/Creative/InGameSettingsManager.h"
#include "InGame/Tutorial/WayPointManager.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "InGame/UI/Popup/UnlockWeaponPopup.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/WeaponService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(InGameSceneVM);

void InGameSceneVM::Describe(Fields& fields) {
  fields.Required("_playerController", _playerController);
  fields.Required("_playerCharacter", _playerCharacter);
  fields.Required("_gameLooper", _gameLooper);
  fields.Required("_inGameCoreCamera", _inGameCoreCamera);
  fields.Required("_droneManager", _droneManager);
}

void InGameSceneVM::Init(std::shared_ptr<InGameSceneModel> prop) {
  SceneVM::Init(std::move(prop));
  AdService::I().ShowBannerBottom();
  _inGameCoreCamera->Init();
  PanelManager::Instance()->Init();
  PanelManager::Instance()->ShowPanel(PanelType::Home);
  WayPointManager::Instance()->UpdateWayPointsList();
  InGameSettingsManager::Instance()->Init();

  _playerController->Init(_prop->PlayerController);
  _playerCharacter->Init(_prop->PlayerCharacter);
  _prop->PlayerController->PossessActor(_playerCharacter);

  // The loop teleports this player while it restores progress, so the player must be initialised
  // and handed over before the loop's Init.
  _prop->GameLooper->SetPlayer(_playerCharacter, _prop->PlayerCharacter);
  _gameLooper->Init(_prop->GameLooper);
  _droneManager->Init();
}

void InGameSceneVM::Bind() {
  // The first value delivered is dropped, so the popup opens only for the ones after it.
  WeaponService::I().UnlockByLevelUpWeaponId().Skip(1).Subscribe(this, &UnlockWeaponPopup::Open);
  Application::I().OnQuit.Subscribe(this, &Resources::UnloadUnused);
}

void InGameSceneVM::Exit(const SceneExitMessage& message) {
  _prop->Save();
  SceneVM::Exit(message);
}

}  // namespace Ravelin::InGame
