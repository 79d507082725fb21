/*
 * Rewards a won stage and prepares the next one. Entry saves the turret upgrades, points the wave
 * manager at the current stage with wave 0, and opens the pop-up; closing that leads either to the
 * boss's appearance or, after a short delay, to Intermission.
 */
#include "InGame/Core/State/GameLoopStateStageClear.h"

#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Wave/WaveManagerModel.h"
#include "InGame/Core/GameLooperVM.h"
#include "InGame/Core/State/GameLoopStateBossAppear.h"
#include "Shared/Service/Turret/TurretShopService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(GameLoopStateStageClear);

void GameLoopStateStageClear::OnEnter() {
  PlaySE("stageclear");
  TurretShopService::I().SaveUpgradeLevel();
  _prop->WaveManager->SetCurrentStage(_prop->StageManager->CurrentStage().Value());
  _prop->WaveManager->SetWave(0);
  ShowPopUp(/*isAllClear=*/false);
}

void GameLoopStateStageClear::OnPopUpClosed() {
  Resources::UnloadUnused();
  _looper->BaseCamp()->UnfocusCamera();
  if (ShouldPlayBossIntro()) return _prop->RequestState(GameLoopStateType::BossAppear);
  Timer::After(this, kLeaveDelay, [this] { _prop->RequestState(GameLoopStateType::Intermission); });
}

bool GameLoopStateStageClear::ShouldPlayBossIntro() const {
  // The stage index has already moved on by now, so the stage just won is the previous one. It
  // must ask for the intro, and a boss stage must still lie ahead.
  const StageData* won = PreviousStageData();
  const auto bossAppear = _prop->StateMachine.GetState<GameLoopStateBossAppear>();
  return won && won->Model->ShouldPlayBossIntroUponClear() && bossAppear &&
         bossAppear->HasNextBossStage();
}

}  // namespace Ravelin::InGame
