/*
 * Plays the appearance cinematic of the next boss stage, counted from the current one, and then
 * asks for Intermission. Without such a stage, its view or its cinematic, or with the parameter
 * off, it asks for Intermission at once, so the game loop goes on either way.
 */
#include "InGame/Core/State/GameLoopStateBossAppear.h"

#include "InGame/Common/Cinema/BossAppearCinemaPlayerBase.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Core/GameLooperModel.h"
#include "InGame/Core/TimeManager.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(GameLoopStateBossAppear);

void GameLoopStateBossAppear::OnEnter() {
  const StageData* next = FindNextBossStage();
  const bool canPlay = next && next->Stage && next->Stage->BossAppearCinema();
  if (!canPlay || !ParameterService::I().GetBool("play_boss_appearing_cinema")) {
    return ContinueToNextState();
  }
  Run(PlayBossAppearingCinema(next->Stage));
}

// Takes the first match in list order, and the current stage counts: with stages 1 to 5 listed and
// 3 current, a boss on 3 wins over one on 5.
const StageData* GameLoopStateBossAppear::FindNextBossStage() const {
  const int currentId = CurrentStageData().Model->StageId();
  for (const auto& stage : _prop->StageManager->Stages()) {
    if (stage->Model->StageId() >= currentId && stage->Model->IsBossStage()) return stage.get();
  }
  return nullptr;
}

Task GameLoopStateBossAppear::PlayBossAppearingCinema(Ref<StageVM> bossStage) {
  PanelManager::Instance()->HidePanelAll();
  TimeManager::Instance()->Resume();  // Hiding the HUD has paused the game.
  bossStage->DisableAutoCulling();
  co_await bossStage->BossAppearCinema()->Play();
  // The current stage is the exception: if it is the boss stage itself, its culling stays off.
  if (bossStage != CurrentStageData().Stage) bossStage->EnableAutoCulling();
  PanelManager::Instance()->ShowPanel(PanelType::Home);
  ContinueToNextState();
}

void GameLoopStateBossAppear::ContinueToNextState() const {
  _prop->RequestState(GameLoopStateType::Intermission);
}

}  // namespace Ravelin::InGame
