/*
 * Moves progress on to the next field before the reward popup opens, so the reload that follows
 * its closing and a short delay starts from the new field, stage and wave.
 */
#include "InGame/Core/State/GameLoopStateAllStageClear.h"

#include "Engine/Scene/Scenes.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Core/GameLooperVM.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/Turret/TurretShopService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(GameLoopStateAllStageClear);

void GameLoopStateAllStageClear::OnEnter() {
  StageProgressService& progress = StageProgressService::I();
  // MaxFieldId is inclusive: with a maximum of 3, field 2 becomes 3, while field 3 goes back to 0
  // and adds one loop.
  if (progress.FieldId() < progress.MaxFieldId()) {
    progress.SetField(progress.FieldId() + 1);
  } else {
    progress.AddLoopCount(1);
    progress.SetField(0);
  }
  progress.SetDefaultStage();
  progress.SetDefaultWave();
  TurretShopService::I().ResetUpgradeLevel();
  ShowPopUp(/*isAllClear=*/true);
}

void GameLoopStateAllStageClear::OnPopUpClosed() {
  _looper->BaseCamp()->UnfocusCamera();
  Timer::After(this, kLeaveDelay, &LoadNextMap);
}

void GameLoopStateAllStageClear::LoadNextMap() { Scenes::I().Reload(); }

}  // namespace Ravelin::InGame
