#pragma once

#include "Engine/Ui/UiQuery.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Core/TimeManager.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"
#include "InGame/UI/Popup/PopupManager.h"
#include "InGame/UI/WorldMap/WorldMapObjectGroupManager.h"
#include "Playtest/Play.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/WalletService.h"
#include "Support/ArenaTest.h"

namespace Ravelin::InGame {

/// The in-game screens and the world map, showing the HUD, with no game behind them.
class ScreenTest : public ArenaTest {
 protected:
  void SetUp() override {
    Start();
    StageProgressService::I().SetField(Field());
    AdService::I().InitSdk(nullptr);
    root = Spawn(R"(
components:
  TimeManager: {IsDontDestroy: false}
children:
  Ui: {template: Prefabs/Scene/Ui}
  Audio: {template: Prefabs/Managers/AudioManager}
  WorldMap: {template: Prefabs/Scene/WorldMap}
)");
    Panels().Init();
    Panels().ShowPanel(PanelType::Home);
    WorldMapObjectGroupManager::Instance()->Init(Stages());
    ASSERT_TRUE(app->WaitUntil([] { return AdService::I().IsRewardReady(); }));
    AdService::I().ShowBannerBottom();
    app->Wait(1);
  }

  /// The field whose stages the map shows.
  virtual int Field() const { return 0; }

  /// Those of the field.
  static StageList Stages() {
    StageList stages = StageManagerModel().Stages();
    for (const auto& stage : stages) {
      stage->Model->LoadMasterData(stage->MapLayOut.StageId);
    }
    return stages;
  }

  static PanelManager& Panels() { return *PanelManager::Instance(); }
  static HomePanelVM& Hud() { return *Panels().HomePanel(); }
  static bool IsPaused() { return TimeManager::Instance()->IsPaused().Value(); }
  static int Coins() { return WalletService::I().Coin().Value(); }

  testing::AssertionResult Play(const std::string& script) { return Playtest::Play(*app, script); }
  /// Taps a button that plays a video, and waits for its end.
  testing::AssertionResult WatchVideo(const std::string& button) {
    return Play("tap " + button + "\nuntil advert == Rewarded 5\nuntil advert == None\nwait 1");
  }

  Ref<SceneObject> root;
};

}  // namespace Ravelin::InGame
