#include "InGame/Core/GameLooperModel.h"

#include "InGame/Common/BaseCamp/BaseCampModel.h"
#include "InGame/Common/Detector/EnemyLocatorModel.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Wave/WaveManagerModel.h"

namespace Ravelin::InGame {

GameLooperModel::GameLooperModel()
    : StageManager(std::make_shared<StageManagerModel>()),
      BaseCamp(std::make_shared<BaseCampModel>()),
      WaveManager(std::make_shared<WaveManagerModel>()),
      EnemyLocator(std::make_shared<EnemyLocatorModel>()) {}

void GameLooperModel::SetPlayer(Ref<PlayerCharacterVM> character,
                                std::shared_ptr<PlayerCharacterModel> model) {
  _playerCharacter = character;
  _playerCharacterModel = std::move(model);
}

void GameLooperModel::RequestState(GameLoopStateType next) {
  if (IsGameOver()) {
    _heldState = next;
  } else {
    StateMachine.ChangeState(next);
  }
}

void GameLooperModel::BeginGameOver() {
  if (IsGameOver() || !StateMachine.IsInitialized()) return;
  _interruptedState = StateMachine.CurrentType();
  if (_interruptedState == GameLoopStateType::Fight) {
    StateMachine.ChangeState(GameLoopStateType::GameOver);
  } else {
    StateMachine.Interrupt(GameLoopStateType::GameOver);
  }
}

void GameLooperModel::EndGameOver() {
  const std::optional<GameLoopStateType> held = std::exchange(_heldState, std::nullopt);
  if (_interruptedState == GameLoopStateType::Fight && !held) {
    return StateMachine.ChangeState(GameLoopStateType::Fight);
  }

  // No fight's entry will lift the waves' pause, and the next wave would never start under it.
  WaveManager->ResumeEmittingEnemies();
  StateMachine.ReturnTo(_interruptedState);
  // The continue is over for the state that follows: it begins as it would have without one.
  SetContinued(false);
  if (held) StateMachine.ChangeState(*held);
}

}  // namespace Ravelin::InGame
