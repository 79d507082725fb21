/*
 * Brings up the field in a fixed order: the camp, stages and waves receive their models, saved
 * progress is applied to them, and only then is the state machine given its first state. Stages
 * before the current one are marked captured, and the camp and the player are placed behind the
 * front. From then on, the death of either the player or the camp begins a game over.
 */
#include "InGame/Core/GameLooperVM.h"

#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Attackable.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Capture/CaptureAreaModel.h"
#include "InGame/Common/Cinema/CinemaManager.h"
#include "InGame/Common/Detector/EnemyLocator.h"
#include "InGame/Common/Spawner/EnemyFactory.h"
#include "InGame/Common/Spawner/FieldEnemySpawnerVM.h"
#include "InGame/Common/Stage/StageManagerVM.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Common/Wave/WaveManagerVM.h"
#include "InGame/UI/WorldMap/WorldMapObjectGroupManager.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(GameLooperVM);

void GameLooperVM::Describe(Fields& fields) {
  fields.Required("_statesRoot", _statesRoot);
  fields.Required("_enemyFactory", _enemyFactory);
  fields.Required("_stageManager", _stageManager);
  fields.Required("_baseCamp", _baseCamp);
  fields.Required("_enemyLocator", _enemyLocator);
  fields.Required("_waveManager", _waveManager);
}

void GameLooperVM::Init(std::shared_ptr<GameLooperModel> prop) {
  VM::Init(std::move(prop));
  _enemyFactory->SetEvent();
  _prop->EnemyLocator->SetBaseCamp(_baseCamp);
  _enemyLocator->Init(_prop->EnemyLocator);
  _baseCamp->Init(_prop->BaseCamp);
  _stageManager->Init(_prop->StageManager);
  _waveManager->Init(_prop->WaveManager);
  if (const auto worldMap = WorldMapObjectGroupManager::Instance()) {
    worldMap->Init(_prop->StageManager->Stages());
  }
  LoadPlayerProgress();
  _stageManager->InitGroundColor();
  InitStateMachine();
}

void GameLooperVM::SetEvent() {
  // Both deaths lead to the same call, and BeginGameOver ignores a second one while a game over is
  // running.
  Merge(_baseCamp->GetAttackable()->OnDied, _prop->PlayerCharacter()->GetAttackable()->OnDied)
      .Subscribe(this, [this] { _prop->BeginGameOver(); });
}

void GameLooperVM::LoadPlayerProgress() {
  const StageManagerModel& stages = *_prop->StageManager;
  const int stageIndex = stages.CurrentStageIndex().Value();
  const int wave = StageProgressService::I().CurrentWave();
  _prop->WaveManager->SetCurrentStage(stages.CurrentStage().Value());

  const int campIndex = RestoreBaseCamp(stageIndex);
  // With stageIndex 3 and the camp at position 1, stages 0 to 2 become captured, but only stage 0
  // is sheltered.
  for (int position = 0; position < stageIndex; ++position) {
    const StageData& stage = *stages.Stages()[position];
    stage.Model->InstantCapture();
    stage.Model->SetIsCaptured(true);
    stage.Model->CaptureArea->SetIsCaptured(true);
    if (position < campIndex && stage.Stage) stage.Model->SetIsSheltered(true);
  }

  // The player starts at the stage before the current one, or at the first when there is none:
  // index 3 uses stage 2, index 0 uses stage 0.
  if (const Ref<StageVM> behind = stages.Stages()[std::max(stageIndex - 1, 0)]->Stage) {
    const Transform& spawn = *behind->PlayerSpawnLocation();
    _prop->PlayerCharacter()->Teleport(spawn.Position(), spawn.Rotation());
  }

  _prop->WaveManager->SetWave(wave);
  const Ref<StageVM> current = stages.CurrentStage().Value()->Stage;
  // Asked after SetWave, since IsFirstWave reads the model's wave and not the saved number.
  if (current && !_prop->WaveManager->IsFirstWave())
    current->FirstFieldEnemySpawner()->HideEnemies();
}

int GameLooperVM::RestoreBaseCamp(int stageIndex) {
  // Walks back from the stage before the current one to the nearest that has both a camp spot and
  // a stage object. If none fits, or stageIndex is 0, the camp is not moved and the answer 0
  // leaves every stage unsheltered.
  for (int position = stageIndex - 1; position >= 0; --position) {
    const StageData& stage = *_prop->StageManager->Stages()[position];
    if (!stage.Model->HasBaseCampSpot() || !stage.Stage) continue;
    Run(_baseCamp->MoveTo(stage.Stage->GetBaseCampStopPoint(), /*isInstant=*/true, nullptr));
    return position;
  }
  return 0;
}

void GameLooperVM::InitStateMachine() {
  const bool playsIntro =
      StageProgressService::I().CurrentStageId() == StageProgressService::kFirstStage;
  if (!playsIntro) HideIntroCinema();
  _prop->StateMachine.Init(this, _prop,
                           playsIntro ? GameLoopStateType::Intro : GameLoopStateType::Intermission,
                           _statesRoot->GetObject().GetComponentsInChildren<BaseGameLoopState>());
}

void GameLooperVM::HideIntroCinema() {
  // Looks for the stage with id 0, whatever its position; without its stage object or its intro
  // player there is nothing to hide.
  for (const auto& stage : _prop->StageManager->Stages()) {
    if (stage->Model->StageId() != 0) continue;
    if (!stage->Stage) return;
    const auto intro =
        stage->Stage->GetCinemaManager()->GetCinemaPlayer(CinemaType::SurvivorRunIntro);
    if (intro) intro->GetObject().SetActive(false);
    return;
  }
}

}  // namespace Ravelin::InGame
