/*
 * Moves the camp to the stage just won in one coroutine, then requests StageClear, or
 * AllStageClear after the last stage. The stages involved are looked up first, the index is moved
 * on next, and only then do the animations and the drive begin. Input, healing and purchases at
 * the won stage are blocked for the drive and restored before the next state is requested.
 */
#include "InGame/Core/State/GameLoopStateMoveBaseCamp.h"

#include "Common/Messages.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/FieldAlly/FieldAllyManager.h"
#include "InGame/Common/Gate/ShelterGroup.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Core/GameLooperVM.h"
#include "Shared/Service/ParameterService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(GameLoopStateMoveBaseCamp);

void GameLoopStateMoveBaseCamp::OnEnter() { Run(Move()); }

Task GameLoopStateMoveBaseCamp::Move() {
  const Ref<BaseCampVM> camp = _looper->BaseCamp();
  // These lookups, and isLast below, must come before UnlockNextStage: it moves the current stage
  // on, and they would then describe the wrong one.
  const Ref<StageModel> wonModel = *CurrentStageData().Model;
  const Ref<StageVM> won = CurrentStageData().Stage;
  const Ref<StageVM> previous = FindStageBehind([](const StageData&) { return true; });
  const Ref<StageVM> home =
      FindStageBehind([](const StageData& stage) { return stage.Model->HasBaseCampSpot(); });

  if (won) won->BlockPlayerFromPurchasing();
  const bool isLast = _prop->StageManager->IsLastStage();
  _prop->StageManager->UnlockNextStage();
  if (isLast) wonModel->SetIsCaptured(true);

  // Moving the index on may have removed stages, so each is tested before it is used.
  if (home) home->GetFieldAllyManager()->SpawnAllies();
  camp->DisalbeHealArea();
  Bus::Publish(DisableInputRequest{});
  if (previous) {
    // Dust rises where the settlers' shelters go up, until the camp sets off.
    previous->PlayerShelterGroup()->PlayBuildParticle();
    previous->PlayShelterAnimation();
  }

  const Callback<> onClosing(this, [previous, home, camp] {
    const Vec3 gate = camp->GetTransform().Position();
    if (home) home->GetFieldAllyManager()->PlayAlliesEnteringAnimation(gate);
    if (previous) previous->PlayerShelterGroup()->StopBuildParticle();
  });
  if (won) co_await camp->MoveTo(won->GetBaseCampStopPoint(), /*isInstant=*/false, onClosing);

  if (previous && ParameterService::I().GetBool("close_gate_after_moving_basecamp")) {
    previous->CloseGate();
  }
  if (won) won->UnblockPlayerFromPurchasing();
  Bus::Publish(EnableInputRequest{});
  camp->EnableHealArea();
  _prop->RequestState(isLast ? GameLoopStateType::AllStageClear : GameLoopStateType::StageClear);
}

// Later matches overwrite earlier ones, so list order decides: with stages 1, 2, 3, 4 and 4
// current, a test that passes all ends on 3. The result is null when nothing matches. The test is
// a plain function pointer, so a lambda given here cannot capture.
Ref<StageVM> GameLoopStateMoveBaseCamp::FindStageBehind(bool (*passes)(const StageData&)) const {
  const int currentId = CurrentStageData().Model->StageId();
  Ref<StageVM> found;
  for (const auto& stage : _prop->StageManager->Stages()) {
    if (stage->Model->StageId() < currentId && passes(*stage)) found = stage->Stage;
  }
  return found;
}

}  // namespace Ravelin::InGame
