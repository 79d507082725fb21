#pragma once

#include "InGame/Core/State/BaseGameLoopState.h"

namespace Ravelin::InGame {

class EnemyVM;

/// One wave, with its boost offer, its adverts and its boss; after the stage's last wave, also the
/// last field enemies. Entered once for each wave, and again after a continue.
class GameLoopStateFight final : public BaseGameLoopState {
 public:
  GameLoopStateType State() const override { return GameLoopStateType::Fight; }
  void Init(Ref<GameLooperVM> looper, std::shared_ptr<GameLooperModel> prop) override;
  void OnEnter() override;
  void OnExit() override;

  void SkipWave();

 private:
  enum class BossRelease { Waiting, Playing, Done };

  void StartWave();
  static void UpdateShop(int stageId, int wave);
  void ShowUpgradeRewardPopup(const Callback<>& onCloseCallBack) const;
  void SetShowAdEvent(int stageId, int waveId);

  /// A wave is over when nothing of it is left, and no boss is still to join it.
  void FinishWaveIfOver();
  void OnWaveFinished();
  void OnAllWaveFinished();
  void PointAtNests();
  Task OnAllEnemiesDied();
  Task PlayLastKillEffect();

  bool IsBossOwed() const;
  void ReleaseBossIfOwed();
  /// Without the cinematic, the boss is let loose at once.
  Task PlayBossReleasingCinema(bool hasCinematic);
  void ReleaseBoss();
  void SubscribeBossToWaveManager();
  /// The bosses' name and health bar on the HUD.
  void ShowBossHealthBar();
  void EndBossRelease();
  static void OnAllBossesDied();

  /// What lasts until the wave is finished or the state is left.
  Scope _waveEvents;
  bool _isWaveFinished = false;
  BossRelease _bossRelease = BossRelease::Waiting;
  std::vector<Ref<EnemyVM>> _bosses;
  bool _shouldPlayLastKillEffect = true;
  float _lastKillDuration = 2;
  float _lastKillTimeScale = 0.25f;
};

}  // namespace Ravelin::InGame
