/*
 * Stops the fight when the camp or the player has fallen and lets a popup decide how to go on. A
 * watched reward restores both and returns to the interrupted state; otherwise the wave goes back
 * to 0 and the scene is loaded again. The cause found on entry is kept in _gameOverType, as it
 * decides which revival is reported later.
 */
#include "InGame/Core/State/GameLoopStateGameOver.h"

#include "Common/Messages.h"
#include "Engine/Scene/Scenes.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Attackable.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Spawner/FieldEnemySpawnerVM.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Common/Wave/WaveManagerModel.h"
#include "InGame/Core/GameLooperVM.h"
#include "InGame/UI/Popup/GameOverPopUp.h"
#include "InGame/UI/Popup/PopupManager.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(GameLoopStateGameOver);

void GameLoopStateGameOver::Describe(Fields& fields) { fields("_showPopUpDelay", _showPopUpDelay); }

void GameLoopStateGameOver::OnEnter() {
  _prop->WaveManager->PauseEmittingEnemies();
  Bus::Publish(PauseMovingRequest{});
  Bus::Publish(DisableInputRequest{});

  BaseCampVM& camp = *_looper->BaseCamp();
  // The camp is asked first, so if both have fallen, the game over counts as the camp's.
  const bool isCampDestroyed = camp.GetAttackable()->IsDied().Value();
  _gameOverType = isCampDestroyed ? GameOverType::BaseDestroyed : GameOverType::PlayerDied;
  AnalyticsService::I().SendGameOverEvent(StageProgressService::I().GetStageIdForAnalytics(),
                                          CurrentWave(), static_cast<int>(_gameOverType));
  if (isCampDestroyed) {
    camp.OnDestroyAnimationCompleted().First().Subscribe(this, [this] { ShowPopUp(); });
  } else {
    // Keeps the camp from falling as well while the popup is pending or open; ContinueGame takes
    // the shield away again.
    camp.GetAttackable()->SetHasForceField(true);
    Timer::After(this, _showPopUpDelay, [this] { ShowPopUp(); });
  }
}

void GameLoopStateGameOver::ShowPopUp() {
  const bool isShort = ParameterService::I().GetBool("enable_old_game_over_pop");
  const auto popup = PopupManager::Instance()->Create<GameOverPopUp>(
      isShort ? "GameOverPopUp_Short" : "", LoadType::BuildIn);
  // With no popup there is no one to choose, and the game would stand still, so the stage starts
  // over.
  if (!popup) return RetryGame();

  popup->Init(GameOverPopUpData{CurrentStageData().Model->StageId()});
  popup->SetWaveText(CurrentWave(), static_cast<int>(_prop->WaveManager->WaveDatas().size()));
  popup->Show();
  popup->OnClose().First().Subscribe(this,
                                     [this, popup] { OnPopUpClosed(popup->IsRewardWatched()); });
}

void GameLoopStateGameOver::OnPopUpClosed(bool isRewardWatched) {
  if (isRewardWatched) {
    ContinueGame();
  } else {
    RetryGame();
  }
}

void GameLoopStateGameOver::ContinueGame() {
  const int stageId = StageProgressService::I().GetStageIdForAnalytics();
  if (_gameOverType == GameOverType::PlayerDied) {
    AnalyticsService::I().SendRewardRevivePlayerEvent(stageId);
  } else {
    AnalyticsService::I().SendRewardReviveBaseEvent(stageId);
  }

  // The flag has to be up while EndGameOver brings the interrupted state back, since Fight reads
  // it on entry to keep its finished flag and to leave out the roaming enemies. It comes down at
  // the end, so that the next wave counts as a fresh one.
  _prop->SetContinued(true);
  BaseCampVM& camp = *_looper->BaseCamp();
  camp.UnfocusCamera();
  camp.GetAttackable()->SetHasForceField(false);
  // Both are restored to a scale of 1, whichever of them fell, so the survivor of the two gets its
  // health back as well.
  camp.GetAttackable()->SetHealthWithScale(1);
  _prop->PlayerCharacter()->GetAttackable()->SetHealthWithScale(1);

  _prop->EndGameOver();
  // Other states have no wave under way to clear.
  if (_prop->InterruptedState() == GameLoopStateType::Fight) ClearField();
  Bus::Publish(ResumeMovingRequest{});
  Bus::Publish(EnableInputRequest{});
  _prop->SetContinued(false);
}

// Ordinary enemies are killed, but bosses are spared and sent back through their spawner, so a
// continue doesn't win the boss fight. Without a view there are no field spawners to call.
void GameLoopStateGameOver::ClearField() const {
  const Ref<StageVM> stage = CurrentStageData().Stage;
  _prop->WaveManager->KillAllEnemies(/*shouldIncludeBoss=*/false);
  if (!stage) return;
  stage->KillReleasedFieldEnemies();
  stage->FieldBossEnemySpawner()->ReturnBosses();
}

void GameLoopStateGameOver::RetryGame() {
  // Reset before the reload, so that the stage begins again at its first wave.
  StageProgressService::I().SetWave(0);
  AdService::I().ShowFullScreenAd();
  Scenes::I().Reload();
}

}  // namespace Ravelin::InGame
