#pragma once

#include <optional>
#include <vector>

#include "InGame/Core/GameLooperVM.h"

namespace Ravelin::InGame {
class EnemyVM;
}

namespace Playtest {

/// The coins that have come and gone while a game was being looked at.
struct CoinFlow {
  int earned = 0;
  int spent = 0;
};

/// A look at the in-game scene that changes nothing in it. It is good until the next frame.
class GameView {
 public:
  /// Empty until the game loop runs.
  static std::optional<GameView> Find();
  static const CoinFlow& Coins();

  const Ravelin::InGame::GameLooperModel& Loop() const { return *_looper->GetModel(); }
  Ravelin::InGame::GameLoopStateType Phase() const { return Loop().StateMachine.CurrentType(); }
  Ravelin::InGame::PlayerCharacterVM& Player() const { return *Loop().PlayerCharacter(); }
  Ravelin::InGame::BaseCampVM& Camp() const { return *_looper->BaseCamp(); }
  /// The living enemies that have joined the fight.
  std::vector<Engine::Ref<Ravelin::InGame::EnemyVM>> Enemies() const;

 private:
  explicit GameView(Engine::Ref<Ravelin::InGame::GameLooperVM> looper) : _looper(looper) {}

  Engine::Ref<Ravelin::InGame::GameLooperVM> _looper;
};

}  // namespace Playtest
