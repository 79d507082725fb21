/*
 * Waits until the current stage is taken, either at its flag pole or by the fall of all its nests,
 * and then picks the state that follows. Both ways of listening end in OnCaptured, which runs at
 * once when there is nothing to wait for. From there a stage with a base camp spot leads to
 * MoveBaseCamp, the last stage to AllStageClear and any other to StageClear.
 */
#include "InGame/Core/State/GameLoopStateCapture.h"

#include "InGame/Common/Capture/CaptureAreaBaseVM.h"
#include "InGame/Common/Spawner/EnemySpawnerModel.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Core/GameLooperModel.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(GameLoopStateCapture);

void GameLoopStateCapture::Describe(Fields& fields) {
  fields("_showPopUpDelay", _showPopUpDelay);
  fields("_captureAreaType", _captureAreaType);
}

void GameLoopStateCapture::OnEnter() {
  CurrentStageData().Model->SetCanCapture(true);
  switch (_captureAreaType) {
    case CaptureAreaType::FlagPole:
      return ListenForFlagPoleCapture();
    case CaptureAreaType::DestroyAllSpawners:
      return ListenForSpawnerDestroy();
  }
  throw std::out_of_range("undefined capture type");
}

void GameLoopStateCapture::ListenForFlagPoleCapture() {
  const StageData& stage = CurrentStageData();
  if (!stage.Stage) return OnCaptured();

  const auto area = stage.Stage->CaptureArea();
  area->Show();
  _captureArrow = PointAt(area->GetWayPoint());
  stage.Model->CaptureArea->IsCaptured().Where(std::identity()).First().Subscribe(this, [this] {
    ClearArrow(_captureArrow);
    OnCaptured();
  });
}

void GameLoopStateCapture::ListenForSpawnerDestroy() {
  const auto& nests = CurrentStageData().Model->EnemySpawners();
  if (nests.empty()) return OnCaptured();

  // The subscriptions share this count, which starts at the full number before the first of them
  // is made. With 3 nests it runs 2, 1, 0, and the third fall takes the stage; First() keeps a
  // nest from being counted twice.
  const auto standing = std::make_shared<std::size_t>(nests.size());
  for (const auto& nest : nests) {
    nest->SetCanAttack(true);
    nest->IsDestroyed().Where(std::identity()).First().Subscribe(this, [this, standing] {
      if (--*standing == 0) OnCaptured();
    });
  }
}

void GameLoopStateCapture::OnCaptured() {
  HomePanel().HideWaveUI();
  HomePanel().HideCoinRewardButton();
  StageModel& won = *CurrentStageData().Model;
  if (won.HasBaseCampSpot()) return _prop->RequestState(GameLoopStateType::MoveBaseCamp);

  // Asked before the unlock, so that the answer is about the stage just won and not about one that
  // the unlock has moved on to.
  const bool isLast = _prop->StageManager->IsLastStage();
  _prop->StageManager->UnlockNextStage();
  if (isLast) {
    _prop->RequestState(GameLoopStateType::AllStageClear);
    won.SetIsCaptured(true);
    return;
  }
  Timer::After(this, _showPopUpDelay,
               [this] { _prop->RequestState(GameLoopStateType::StageClear); });
}

}  // namespace Ravelin::InGame
