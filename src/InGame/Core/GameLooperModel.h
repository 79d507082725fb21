#pragma once

#include <memory>
#include <optional>

#include "InGame/Core/State/BaseGameLoopState.h"
#include "Shared/MVVM/Model.h"

namespace Ravelin::InGame {

class BaseCampModel;
class EnemyLocatorModel;
class PlayerCharacterModel;
class PlayerCharacterVM;
class StageManagerModel;
class WaveManagerModel;

/// Everything that the states of the game loop work on, and the rules for passing between them.
class GameLooperModel : public Model {
 public:
  GameLooperModel();

  void SetPlayer(Ref<PlayerCharacterVM> character, std::shared_ptr<PlayerCharacterModel> model);
  const Ref<PlayerCharacterVM>& PlayerCharacter() const { return _playerCharacter; }
  const std::shared_ptr<PlayerCharacterModel>& PlayerModel() const { return _playerCharacterModel; }

  /// True only while a game over is being continued.
  bool IsContinued() const { return _isContinued; }
  void SetContinued(bool isContinued) { _isContinued = isContinued; }

  /// How the states move the loop on. A state's waits and counters run on during a game over, so a
  /// change asked for then is held until the game is continued.
  void RequestState(GameLoopStateType next);
  /// A fight is left, as it will be entered anew; any other state is only interrupted.
  void BeginGameOver();
  /// Goes back to what the game over interrupted, and makes the change that was held, if any.
  void EndGameOver();
  bool IsGameOver() const { return StateMachine.CurrentType() == GameLoopStateType::GameOver; }
  GameLoopStateType InterruptedState() const { return _interruptedState; }

  GameLoopStateMachine StateMachine;
  const std::shared_ptr<StageManagerModel> StageManager;
  const std::shared_ptr<BaseCampModel> BaseCamp;
  const std::shared_ptr<WaveManagerModel> WaveManager;
  const std::shared_ptr<EnemyLocatorModel> EnemyLocator;

 private:
  Ref<PlayerCharacterVM> _playerCharacter;
  std::shared_ptr<PlayerCharacterModel> _playerCharacterModel;
  GameLoopStateType _interruptedState = GameLoopStateType::None;
  std::optional<GameLoopStateType> _heldState;
  bool _isContinued = false;
};

}  // namespace Ravelin::InGame
