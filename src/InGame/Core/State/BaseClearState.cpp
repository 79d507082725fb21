/*
 * Shows the stage clear popup for the current stage and, once it closes, hands over to the derived
 * state through OnPopUpClosed.
 */
#include "InGame/Core/State/BaseClearState.h"

#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Core/GameLooperModel.h"
#include "InGame/UI/Popup/PopupManager.h"
#include "InGame/UI/Popup/StageClearPopUp.h"
#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

void BaseClearState::ShowPopUp(bool isAllClear) {
  const bool isShort = ParameterService::I().GetBool("enable_old_clear_pop");
  const auto popup = PopupManager::Instance()->Create<StageClearPopUp>(
      isShort ? "StageClearPopUp_Short" : "", LoadType::BuildIn);
  // A missing popup would never report a close, so the derived state is told at once.
  if (!popup) return OnPopUpClosed();

  const StageModel& stage = *CurrentStageData().Model;
  popup->Init(StageClearPopUpData(stage.StageId(), stage.ClearCoins(), isAllClear));
  popup->Show();
  popup->OnClose().First().Subscribe(this, [this] { OnPopUpClosed(); });
}

}  // namespace Ravelin::InGame
