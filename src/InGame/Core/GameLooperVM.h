#pragma once

#include "InGame/Core/GameLooperModel.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

class BaseCampVM;
class EnemyFactory;
class EnemyLocator;
class StageManagerVM;
class WaveManagerVM;

/// Sets up the field, restores the saved progress on it and starts the game loop.
class GameLooperVM final : public VM<GameLooperModel> {
 public:
  void Describe(Fields& fields) override;
  /// The model must have its player already.
  void Init(std::shared_ptr<GameLooperModel> prop) override;

  const Ref<BaseCampVM>& BaseCamp() const { return _baseCamp; }
  /// Null before `Init`.
  const GameLooperModel* GetModel() const { return _prop.get(); }

 private:
  void SetEvent() override;
  void LoadPlayerProgress();
  /// Answers the position of the stage at which the camp stands.
  int RestoreBaseCamp(int stageIndex);
  void InitStateMachine();
  void HideIntroCinema();

  Ref<Transform> _statesRoot;
  Ref<EnemyFactory> _enemyFactory;
  Ref<StageManagerVM> _stageManager;
  Ref<BaseCampVM> _baseCamp;
  Ref<EnemyLocator> _enemyLocator;
  Ref<WaveManagerVM> _waveManager;
};

}  // namespace Ravelin::InGame
