/*
 * Runs one wave from its start to its end. Entry subscribes to the wave manager, starts the wave
 * and offers a boost; the adverts are scheduled once that offer is out of the way. Events about
 * the wave's end and the boss's release go through FinishWaveIfOver and ReleaseBossIfOwed, which
 * share _bossRelease so that an empty wave still waits for its boss. A finished wave leads to
 * FightBreak, but after the last one the state stays on until the stage's last field enemies are
 * dead, and then leads to Capture.
 */
#include "InGame/Core/State/GameLoopStateFight.h"

#include "Common/Messages.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Attackable.h"
#include "InGame/Common/Cinema/BossReleasingCinemaPlayer.h"
#include "InGame/Common/Detector/EnemyLocatorModel.h"
#include "InGame/Common/Spawner/EnemySpawnerModel.h"
#include "InGame/Common/Spawner/FieldEnemySpawnerVM.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Common/Wave/WaveManagerModel.h"
#include "InGame/Core/GameLooperModel.h"
#include "InGame/Core/State/GameLoopStateCapture.h"
#include "InGame/Core/TimeManager.h"
#include "InGame/Tutorial/TargetArrow.h"
#include "InGame/Tutorial/TargetArrowManager.h"
#include "InGame/UI/Panel/BossReleasingPanelVM.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "InGame/UI/Panel/Shop/ShopMessages.h"
#include "InGame/UI/Popup/PopupManager.h"
#include "InGame/UI/Popup/StatusUpgradeRewardPopup.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/InterCoolDownService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/Turret/TurretShopService.h"
#include "Shared/Service/WaveInterAdService.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {
namespace {

constexpr float kNestArrowOffset = 1.5f;

int AnalyticsStageId() { return StageProgressService::I().GetStageIdForAnalytics(); }

// Empty references are skipped, so the list may outlive some of its enemies.
void SetForceFields(const std::vector<Ref<EnemyVM>>& enemies, bool isOn) {
  for (const Ref<EnemyVM>& enemy : enemies) {
    if (enemy) enemy->GetAttackable()->SetHasForceField(isOn);
  }
}

}  // namespace

REGISTER_COMPONENT(GameLoopStateFight);

// The parameters replace the defaults given in the class, so those count only until Init has run.
void GameLoopStateFight::Init(Ref<GameLooperVM> looper, std::shared_ptr<GameLooperModel> prop) {
  BaseGameLoopState::Init(looper, std::move(prop));
  const ParameterService& parameters = ParameterService::I();
  _shouldPlayLastKillEffect = parameters.GetBool("play_last_kill_effect");
  _lastKillDuration = parameters.GetParam("last_kill_duration");
  _lastKillTimeScale = parameters.GetParam("last_kill_stop_scale");
}

void GameLoopStateFight::OnEnter() {
  // After a continue the flag keeps its value. If the game was lost while the last field enemies
  // were being fought, the wave is already finished, and a reset would let FinishWaveIfOver finish
  // it a second time.
  if (!_prop->IsContinued()) _isWaveFinished = false;
  const int stageId = CurrentStageData().Model->StageId();
  const int wave = CurrentWave();

  _prop->EnemyLocator->SetFindMethod(EnemyLocatorFindMethod::CloseToBaseCamp);
  AnalyticsService::I().SendStageStartEvent(AnalyticsStageId(), wave);
  TurretShopService::I().SaveUpgradeLevel();

  WaveManagerModel& waves = *_prop->WaveManager;
  waves.OnWaveFinished.Subscribe(_waveEvents, [this] { FinishWaveIfOver(); });
  waves.OnBossReleaseRequested.Subscribe(_waveEvents, [this] { ReleaseBossIfOwed(); });
  // Catches up with what happened during a game over, and ends a wave that has no enemies.
  Timer::After(_waveEvents, 0, [this] {
    ReleaseBossIfOwed();
    FinishWaveIfOver();
  });

  StartWave();
  if (const Ref<StageVM> stage = CurrentStageData().Stage) stage->OnFightStart();
  StatusUpgradeRewardService::I().DeactivateAllUpgrades();
  UpdateShop(stageId, wave);
  // Stage and wave are captured by value, so the adverts follow the wave that was entered, however
  // long the popup stays open.
  ShowUpgradeRewardPopup({_waveEvents, [=, this] { SetShowAdEvent(stageId, wave); }});
}

void GameLoopStateFight::UpdateShop(int stageId, int wave) {
  ShopService::I().TryUnlcokShop(stageId, wave);
  Bus::Publish(ShopAppealMessage{stageId, wave});
}

// A cinematic that is already running is not part of this scope and plays on after the state is
// left; EndBossRelease therefore ends in a check of the current state.
void GameLoopStateFight::OnExit() { _waveEvents.Clear(); }

// Goes straight to OnWaveFinished, without asking whether enemies are left or a boss is owed.
void GameLoopStateFight::SkipWave() {
  _prop->WaveManager->CancelSpawning();
  OnWaveFinished();
}

void GameLoopStateFight::StartWave() {
  WaveManagerModel& waves = *_prop->WaveManager;
  // Only a fresh first wave takes in the roaming field enemies. After a continue they have been
  // released before and must not be added twice.
  if (!waves.IsFirstWave() || _prop->IsContinued()) return waves.StartWave();

  const StageModel& stage = *CurrentStageData().Model;
  FieldEnemySpawnerModel& roamers = *stage.FirstFieldEnemySpawner;
  roamers.ReleaseEnemies(stage.MaxReleaseDelay(), stage.MinReleaseDelay());
  // The roamers join wave 0 before it starts, so that they count when the wave is checked for
  // being empty. The number returned here is added to the spawn count once the wave has started.
  const int living = waves.InsertEnemyAtWave(0, roamers.Enemies());
  _prop->EnemyLocator->AddEnemies(roamers.EnemyVms());
  waves.StartWave();
  waves.AddEnemySpawnCount(0, living);
}

// Each path that shows no popup runs the callback itself. The adverts hang on it, so a new early
// return must do the same.
void GameLoopStateFight::ShowUpgradeRewardPopup(const Callback<>& onCloseCallBack) const {
  const StatusUpgradeRewardService& boosts = StatusUpgradeRewardService::I();
  const auto* offer =
      boosts.GetWaveStatusUpgradeRewardData(CurrentStageData().Model->StageId(), CurrentWave());
  if (!offer || !boosts.HasEnoughTicket()) return onCloseCallBack();
  const auto popup =
      PopupManager::Instance()->Create<StatusUpgradeRewardPopup>("", LoadType::BuildIn);
  if (!popup) return onCloseCallBack();

  popup->Init(offer->UpgradeId);
  popup->OnClose().First().Subscribe(popup, onCloseCallBack);
  popup->Show();
}

void GameLoopStateFight::SetShowAdEvent(int stageId, int waveId) {
  const WaveInterAdService& schedule = WaveInterAdService::I();
  if (schedule.IsShowStartAd(stageId, waveId)) {
    // A ticket replaces the opening advert only; the repeating ones below are scheduled whether or
    // not one was spent.
    if (InterCoolDownService::I().HasEnoughTicket()) {
      InterCoolDownService::I().ConsumeTicket();
    } else {
      AdService::I().ShowFullScreenAd();
    }
  }
  Timer::Every(_waveEvents, schedule.GetWaveInterAdInterval(stageId, waveId),
               [] { AdService::I().ShowFullScreenAd(); });
}

// Called on wave events, on entry and after a boss release, so it must bear being called too
// often. The state check matters when a release ends during a game over: nothing happens then, and
// the check made on the next entry catches up.
void GameLoopStateFight::FinishWaveIfOver() {
  const bool isFighting = _prop->StateMachine.CurrentType() == State() && !_isWaveFinished;
  if (isFighting && _prop->WaveManager->IsWaveEmpty() && !IsBossOwed()) OnWaveFinished();
}

void GameLoopStateFight::OnWaveFinished() {
  // Set before anything else, as the last wave leaves the state running and later calls of
  // FinishWaveIfOver must find the wave closed.
  _isWaveFinished = true;
  WaveManagerModel& waves = *_prop->WaveManager;
  waves.SetIsPaused(false);
  if (WaveInterAdService::I().IsShowEndAd(CurrentStageData().Model->StageId(), CurrentWave())) {
    AdService::I().ShowFullScreenAd();
  }
  // Both are set to full by hand, since a skipped wave ends before its enemies are spawned and
  // beaten.
  waves.SetWaveProgress(1);
  waves.SetSpawnProgress(1);
  // Ends the repeating adverts too, which would otherwise go on through the fight against the last
  // field enemies.
  _waveEvents.Clear();
  PlaySE("waveclear");
  AnalyticsService::I().SendStageClearEvent(AnalyticsStageId(), CurrentWave());

  if (waves.IsLastWave()) return OnAllWaveFinished();
  Bus::Publish(AnnouceMessage{"WAVE COMPLETE!"});
  _prop->RequestState(GameLoopStateType::FightBreak);
}

void GameLoopStateFight::OnAllWaveFinished() {
  const auto capture = _prop->StateMachine.GetState<GameLoopStateCapture>();
  if (capture && capture->GetCaptureAreaType() == CaptureAreaType::DestroyAllSpawners) {
    PointAtNests();
  }

  const StageData& stage = CurrentStageData();
  FieldEnemySpawnerModel& stragglers = *stage.Model->LastFieldEnemySpawner;
  // Only the view can be missing; the model spawns and releases its enemies either way.
  if (stage.Stage) stage.Stage->LastFieldEnemySpawner()->ShowEnemies();
  stragglers.SpawnEnemies();
  stragglers.ReleaseEnemies(0, 0);
  // The locator is emptied only when there are new targets to put in.
  if (!stragglers.Enemies().empty()) {
    _prop->EnemyLocator->RemoveAllEnemies();
    _prop->EnemyLocator->SetFindMethod(EnemyLocatorFindMethod::CloseToCamera);
    _prop->EnemyLocator->AddEnemies(stragglers.EnemyVms());
  }
  // The last enemy may be null, so it is checked before it is told to hold back its drop until its
  // death effect has ended.
  WhenAllDefeated(stragglers.Enemies(), [this](EnemyModel* last) {
    if (last) last->SetShouldDropItemAfterDeathEffectEnd(true);
    Run(OnAllEnemiesDied());
  });
}

// Nests without a view are passed over, as an arrow needs a transform to point at. The arrows
// don't clear each other, so several nests can be marked at once, and each arrow goes when its own
// nest falls.
void GameLoopStateFight::PointAtNests() {
  for (const auto& nest : CurrentStageData().Model->EnemySpawners()) {
    if (!nest->ViewModel()) continue;
    const Ref<TargetArrow> arrow = TargetArrowManager::Instance()->CreateArrow(
        _prop->PlayerCharacter()->GetTransform(), nest->ViewModel()->GetTransform(),
        /*shouldClearOthers=*/false, kArrowRootOffset, kNestArrowOffset);
    nest->IsDestroyed().Where(std::identity()).Subscribe(arrow, [arrow] { ClearArrow(arrow); });
  }
}

Task GameLoopStateFight::OnAllEnemiesDied() {
  QMAudioManager::Instance()->StopBGM();
  if (_shouldPlayLastKillEffect) co_await PlayLastKillEffect();
  // Back to the first wave for the stage that comes next: Intermission shows its roaming enemies,
  // and StartWave takes them in, on the first wave only.
  _prop->WaveManager->SetWave(0);
  _prop->RequestState(GameLoopStateType::Capture);
}

Task GameLoopStateFight::PlayLastKillEffect() {
  const Ref<TimeManager> time = TimeManager::Instance();
  // The last enemy can fall under a popup, whose pause must stay.
  if (!time->IsPaused().Value()) time->PlaySlowMotion(_lastKillTimeScale);
  // The delay runs in game time, which the slow motion stretches. With a duration of 2 and a scale
  // of 0.25 it waits 0.5 of game time, which lasts 2 seconds for the player.
  co_await Delay(_lastKillDuration * _lastKillTimeScale);
  time->StopSlowMotion();
}

// Stays true while the release is playing, which keeps the wave open until the bosses have joined
// it.
bool GameLoopStateFight::IsBossOwed() const {
  return _bossRelease != BossRelease::Done && _prop->WaveManager->IsBossReleaseRequested() &&
         CurrentStageData().Model->ShouldSpawnBoss();
}

void GameLoopStateFight::ReleaseBossIfOwed() {
  if (!IsBossOwed() || _bossRelease == BossRelease::Playing) return;
  // Set before the task starts, so that a second request during the cinematic is turned away
  // above.
  _bossRelease = BossRelease::Playing;
  const Ref<StageVM> stage = CurrentStageData().Stage;
  const bool hasCinematic = stage && stage->BossReleaseCinema() &&
                            ParameterService::I().GetBool("play_boss_releasing_cinema");
  Run(PlayBossReleasingCinema(hasCinematic));
}

Task GameLoopStateFight::PlayBossReleasingCinema(bool hasCinematic) {
  // Both ways take back one pause, which must never be a popup's: the HUD's hiding makes the one
  // that the cinematic takes back, and without it there is none to take.
  co_await While([] { return TimeManager::Instance()->IsPaused().Value(); });

  if (!hasCinematic) {
    TimeManager::Instance()->Resume();
    ReleaseBoss();
    SetForceFields(_bosses, false);
    ShowBossHealthBar();
    co_return EndBossRelease();
  }

  const Ref<PanelManager> panels = PanelManager::Instance();
  const Ref<Attackable> player = _prop->PlayerCharacter()->GetAttackable();
  Bus::Publish(PauseMovingRequest{});
  Bus::Publish(DisableInputRequest{});
  // The player can't move or react during the cinematic, so nothing may hurt them until it is
  // over.
  player->SetHasForceField(true);
  panels->HidePanelAll();
  panels->BossReleasingPanel()->Show();
  TimeManager::Instance()->Resume();

  const auto cinema = CurrentStageData().Stage->BossReleaseCinema();
  // The bosses are let loose when the cinematic starts to move. If it ends without that event, the
  // subscription is still active and the release is made up for below, so it happens once in both
  // cases.
  Subscription release =
      cinema->OnStartMovingEvent().First().Subscribe(this, [this] { ReleaseBoss(); });
  co_await cinema->Play();
  if (release.IsActive()) ReleaseBoss();
  release.Dispose();

  SetForceFields(_bosses, false);
  panels->ShowPanel(PanelType::Home);
  ShowBossHealthBar();
  panels->BossReleasingPanel()->Hide();
  player->SetHasForceField(false);
  // A game over during the cinematic has paused movement for itself, and ContinueGame is what
  // resumes it.
  if (!_prop->IsGameOver()) Bus::Publish(ResumeMovingRequest{});
  Bus::Publish(EnableInputRequest{});
  EndBossRelease();
}

void GameLoopStateFight::ReleaseBoss() {
  FieldEnemySpawnerModel& group = *CurrentStageData().Model->FieldBossEnemySpawner;
  group.ReleaseEnemies(0, 0);
  _prop->EnemyLocator->AddEnemies(group.EnemyVms());
  // Fills _bosses, so it has to come before the force fields are switched on for that list.
  SubscribeBossToWaveManager();
  SetForceFields(_bosses, true);
}

void GameLoopStateFight::SubscribeBossToWaveManager() {
  const FieldEnemySpawnerModel& group = *CurrentStageData().Model->FieldBossEnemySpawner;
  _bosses = group.EnemyVms();
  WhenAllDefeated(group.Enemies(), [](EnemyModel*) { OnAllBossesDied(); });
  // As members of the current wave, the bosses keep it from being empty until they are beaten.
  _prop->WaveManager->InsertEnemyAtWave(CurrentWave(), group.Enemies());
}

void GameLoopStateFight::ShowBossHealthBar() {
  const StageBossDTO* boss = CurrentStageData().Model->StageBoss();
  // The bar needs both the boss's data for its name and at least one released boss.
  if (boss && !_bosses.empty()) {
    HomePanel().SetBossName(boss->DisplayName);
    HomePanel().ShowBossHealthUI(_bosses);
  }
}

void GameLoopStateFight::EndBossRelease() {
  // Must come before the check, because IsBossOwed would otherwise still hold the wave open. If
  // the other enemies and the boss are dead by now, the wave ends here.
  _bossRelease = BossRelease::Done;
  FinishWaveIfOver();
}

void GameLoopStateFight::OnAllBossesDied() { HomePanel().HideBossHealthUI(); }

}  // namespace Ravelin::InGame
