#pragma once

#include "InGame/Core/State/BaseGameLoopState.h"

namespace Ravelin::InGame {

enum class GameOverType { BaseDestroyed, PlayerDied };

/// The camp or the survivor has fallen. A video continues the game; otherwise the stage starts
/// over.
class GameLoopStateGameOver final : public BaseGameLoopState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::GameOver; }
  void Describe(Fields& fields) override;
  void OnEnter() override;

 private:
  void ShowPopUp();
  void OnPopUpClosed(bool isRewardWatched);
  void ContinueGame();
  void ClearField() const;
  static void RetryGame();

  /// After the player's death; the camp's has its collapse instead.
  float _showPopUpDelay = 2;
  GameOverType _gameOverType = GameOverType::BaseDestroyed;
};

}  // namespace Ravelin::InGame
