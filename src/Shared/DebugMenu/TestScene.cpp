/*
 * Starts the panels of a work scene and then reads the keyboard every frame. Without a
 * QMGameManager the start-up sequence has not run, so OnWake loads the loading scene and returns
 * before it touches the panels.
 */
#include "Shared/DebugMenu/TestScene.h"

#include "Engine/Input/Input.h"
#include "Engine/Scene/Scenes.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Utility/Global/GlobalSceneName.h"
#include "Shared/Utility/QMGameManager.h"

namespace Ravelin::DebugMenu {

using namespace Ravelin::InGame;

namespace {

constexpr int kHandout = 10;

void ReadShortcuts() {
  const Input& input = Input::I();
  if (input.WasKeyPressed("1")) PanelManager::Instance()->ShowPanel(PanelType::Inventory);
  // A held key pays on every frame, so one second at 60 frames gives 600 coins; the pressed keys
  // act once per press.
  if (input.IsKeyHeld("C")) WalletService::I().AddCoin(kHandout);
  if (input.IsKeyHeld("D")) WalletService::I().AddDollar(kHandout);
  if (input.WasKeyPressed("E")) PlayerStatusService::I().AddExp(kHandout);
}

}  // namespace

REGISTER_COMPONENT(TestScene);

void TestScene::OnWake() {
  if (!QMGameManager::Instance()) return Scenes::I().Load(GlobalSceneName::Loading);
  PanelManager::Instance()->Init();
  EveryFrame(ReadShortcuts);
}

}  // namespace Ravelin::DebugMenu
