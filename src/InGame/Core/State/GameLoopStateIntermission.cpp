/*
 * Prepares the stage before its fight and leads the player to the circle that starts it. Entry
 * sets up music, camp level, drone and roaming enemies, then runs the tutorials as a chain:
 * upgrade, coins, turret, go and fight. Each link is skipped when its task isn't given, so the
 * chain still arrives at OnReadyToFight. That method opens the circle once for each entry, and
 * BeginFight hands over to Fight.
 */
#include "InGame/Core/State/GameLoopStateIntermission.h"

#include "InGame/Common/Area/BeginFightArea.h"
#include "InGame/Common/BaseCamp/BaseCampModel.h"
#include "InGame/Common/Gate/GateGroup.h"
#include "InGame/Common/Spawner/FieldEnemySpawnerVM.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Common/Wave/WaveManagerModel.h"
#include "InGame/Core/GameLooperModel.h"
#include "InGame/Tutorial/TargetArrowManager.h"
#include "InGame/Tutorial/TutorialManager.h"
#include "InGame/Tutorial/TutorialTaskBuildTurret.h"
#include "InGame/Tutorial/TutorialTaskCollectCoin.h"
#include "InGame/Tutorial/TutorialTaskGoFight.h"
#include "InGame/Tutorial/TutorialTaskGoInventoryAndLevelUpWeapon.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/DroneService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/ReviewService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Utility/Global/GlobalParameter.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {
namespace {

constexpr int kBattleTracks = 4;
constexpr float kMusicFadeTime = 1;
/// In game time, before a tutorial that follows something else.
constexpr float kTutorialDelay = 1;

void PlayBattleMusic() {
  // With 4 tracks this gives battle_01 to battle_04. The zero is plain text, not padding, so the
  // names keep two digits only up to track 9.
  const std::string track = fmt::format("battle_0{}", Random::Visual().Range(1, kBattleTracks + 1));
  QMAudioManager& audio = *QMAudioManager::Instance();
  audio.CrossFadeBGM(track, kMusicFadeTime, kMusicFadeTime, /*isLoop=*/true);
  audio.SetBgmVolume(GlobalParameter::BgmVolume);
}

int TotalStage() { return StageProgressService::I().GetTotalStage(); }

// The result can be null when there is no such task to give; callers must check it and go on with
// the next step.
template <class T>
std::shared_ptr<T> GiveTask() {
  return TutorialManager::Instance()->GiveTask<T>();
}

}  // namespace

REGISTER_COMPONENT(GameLoopStateIntermission);

void GameLoopStateIntermission::OnEnter() {
  _isAlreadyReadyToFight = false;
  // No advert on the first pass: _isFirstTransition turns false only at the end of PlayTutorials.
  if (CurrentStageData().Model->IsShowResultInterAd() && !_isFirstTransition) {
    AdService::I().ShowFullScreenAd();
  }
  ShowReviewPopUp();
  PlayBattleMusic();
  HomePanel().HideInventoryButton();
  RenewTrialWeapons();
  if (ParameterService::I().GetBool("set_basecamp_level_based_on_stage")) {
    SetBaseCampLevelFromStage();
  }
  SetDroneStatusIdFromStage();
  InitFieldEnemies();
  Run(PlayTutorials());
}

void GameLoopStateIntermission::OnExit() {
  // Both could still call for the fight, so they are ended before the circle and the arrows are
  // taken away.
  _beginFightEvent.Dispose();
  _emptyWalletCheck.Dispose();
  if (const Ref<StageVM> stage = CurrentStageData().Stage) {
    stage->GetBeginFightArea()->Hide(/*isInstant=*/false);
  }
  TargetArrowManager::Instance()->ClearArrows();
}

void GameLoopStateIntermission::ShowReviewPopUp() {
  if (TotalStage() != ParameterService::I().GetInt("show_review_stage")) return;
  Run(ReviewService::I().ShowReviewPopup());
}

void GameLoopStateIntermission::SetBaseCampLevelFromStage() const {
  _prop->BaseCamp->SetUpgradeLevel(CurrentStageData().Model->AutoBaseCampLevel());
}

void GameLoopStateIntermission::SetDroneStatusIdFromStage() const {
  DroneService::I().SetDroneStatusId(CurrentStageData().Model->DroneStatusId());
}

void GameLoopStateIntermission::InitFieldEnemies() const {
  const Ref<StageVM> stage = CurrentStageData().Stage;
  // The same conditions as in the Fight state's StartWave, which releases these enemies into wave
  // 0.
  if (!stage || !_prop->WaveManager->IsFirstWave() || _prop->IsContinued()) return;
  stage->FirstFieldEnemySpawner()->ShowEnemies();
  stage->FirstFieldEnemySpawner()->RoamEnemies(stage->GetGateGroup()->Gate());
}

Task GameLoopStateIntermission::PlayTutorials() {
  co_await PlaySecondStageTutorial();
  // Only starts the coin tutorial and doesn't wait for it; the rest of the chain runs on its
  // subscriptions.
  PlayGoToCoinTutorial();
  _isFirstTransition = false;
}

Task GameLoopStateIntermission::PlaySecondStageTutorial() {
  if (TotalStage() != 2) co_return;
  co_await Delay(kTutorialDelay);
  co_await PlayUpgradeTutorial();
}

Task GameLoopStateIntermission::PlayUpgradeTutorial() {
  const auto task = GiveTask<TutorialTaskGoInventoryAndLevelUpWeapon>();
  if (!task) co_return;
  task->Begin();
  // A task may end inside Begin. Waiting for its next value would then never return, so that case
  // is tested first.
  if (!task->IsEnded()) co_await NextValue(task->OnEndAsObservable());
}

void GameLoopStateIntermission::PlayGoToCoinTutorial() {
  const auto task = TotalStage() > 1 ? nullptr : GiveTask<TutorialTaskCollectCoin>();
  if (!task) return PlayBuildTurretTutorial();
  // Subscribed before Begin, so that a task that ends at once still leads on to the turret.
  task->OnEndAsObservable().First().Subscribe(this, [this] { PlayBuildTurretTutorial(); });
  task->Begin();
}

void GameLoopStateIntermission::PlayBuildTurretTutorial() {
  _buildTurretTask = GiveTask<TutorialTaskBuildTurret>();
  if (!_buildTurretTask) return PlayGoFightTutorial();

  // Only the very first stage insists on a turret before it offers the fight.
  const bool isOptional = TotalStage() != 1;
  // When the turret is optional, the circle opens right away. On the first stage it opens when the
  // task is done or the wallet is empty, so a player who can't pay for a turret isn't stuck.
  if (isOptional) {
    HomePanel().ShowInventoryButton();
    OnReadyToFight();
  } else {
    OfferFightWhenBroke();
  }
  _buildTurretTask->OnEndAsObservable().First().Subscribe(this, [this, isOptional] {
    Timer::After(this, kTutorialDelay, [this, isOptional] {
      // The player may have entered the circle during the delay, and the tutorial would then come
      // too late.
      if (_hasFightBegan) return;
      PlayGoFightTutorial();
      // OnReadyToFight has already run in this case and returns early, so the arrow has to be set
      // again here.
      if (isOptional) PointAtFightCircle();
    });
  });
  _buildTurretTask->Begin();
}

void GameLoopStateIntermission::OfferFightWhenBroke() {
  // Long enough for the intro's loot to have reached the wallet.
  constexpr float kCheckInterval = 4;
  // Repeats until the state is left; OnReadyToFight ignores further calls.
  _emptyWalletCheck = Timer::Every(this, kCheckInterval, [this] {
    if (WalletService::I().Coin().Value() == 0) OnReadyToFight();
  });
}

void GameLoopStateIntermission::PlayGoFightTutorial() {
  OnReadyToFight();
  if (const auto task = GiveTask<TutorialTaskGoFight>()) {
    task->Begin();
  } else {
    HomePanel().ShowInventoryButton();
  }
}

void GameLoopStateIntermission::OnReadyToFight() {
  // Reached from several tutorials and the wallet check, but only the first call gets past this
  // line, so the circle is subscribed to once.
  if (std::exchange(_isAlreadyReadyToFight, true)) return;
  const Ref<StageVM> stage = CurrentStageData().Stage;
  // Without a view there is no circle to walk into, so the fight starts by itself.
  if (!stage) return BeginFight();

  const auto circle = stage->GetBeginFightArea();
  circle->Show();
  _beginFightEvent = circle->OnBeginFight.First().Subscribe(this, [this] { BeginFight(); });
  PointAtFightCircle();
}

void GameLoopStateIntermission::PointAtFightCircle() {
  const Ref<StageVM> stage = CurrentStageData().Stage;
  if (stage) _goFightArrow = PointAt(stage->GetBeginFightArea()->GetWayPoint());
}

void GameLoopStateIntermission::BeginFight() {
  // Set before the task is cancelled: if cancelling ends the task, its delayed follow-up finds the
  // flag and stops.
  _hasFightBegan = true;
  if (_buildTurretTask && !_buildTurretTask->IsEnded()) _buildTurretTask->Cancel();
  PlaySE("battlestart");
  PlayBattleMusic();
  // Stays up through all waves until the Capture state hides it.
  HomePanel().ShowWaveUI(_prop->WaveManager);
  HomePanel().RefreshCoinReward();
  HomePanel().ShowCoinRewardButton();
  _prop->RequestState(GameLoopStateType::Fight);
}

}  // namespace Ravelin::InGame
