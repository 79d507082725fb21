/*
 * Runs the opening in which a survivor flees to the camp, then hands over to Intermission. Entry
 * switches healing off and arms both the camp's protection and the count of living pursuers before
 * the cinematic coroutine starts, so that hits and deaths during it are already heard. Once it
 * plays, the state finishes through one shared cleanup, reached either by the last pursuer's death
 * or, if there were none, by the end of the cinematic.
 */
#include "InGame/Core/State/GameLoopStateIntro.h"

#include "Common/Messages.h"
#include "InGame/Character/Enemy/EnemyModel.h"
#include "InGame/Character/Enemy/EnemyVM.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Attackable.h"
#include "InGame/Common/BaseCamp/BaseCampSkinBase.h"
#include "InGame/Common/BaseCamp/BaseCampVM.h"
#include "InGame/Common/Cinema/CinemaManager.h"
#include "InGame/Common/Cinema/SurvivorRunCinemaPlayer.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Core/GameLooperVM.h"
#include "InGame/Tutorial/TutorialManager.h"
#include "InGame/Tutorial/TutorialTaskHowToMove.h"
#include "InGame/Tutorial/WayPointManager.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"

namespace Ravelin::InGame {
namespace {

/// In real time, from the last pursuer's fall until the loot flies to the player.
constexpr float kCollectDelay = 1;

}  // namespace

REGISTER_COMPONENT(GameLoopStateIntro);

void GameLoopStateIntro::Describe(Fields& fields) {
  fields("_autoEnableForceFieldHealthScale", _autoEnableForceFieldHealthScale);
}

void GameLoopStateIntro::OnEnter() {
  const Ref<BaseCampVM> camp = _looper->BaseCamp();
  camp->DisalbeHealArea();
  HomePanel().HideInventoryButton();
  HomePanel().HideInstant();

  if (const Ref<StageVM> start = _prop->StageManager->Stages().front()->Stage) {
    _introCinema = start->GetCinemaManager()
                       ->GetCinemaPlayer(CinemaType::SurvivorRunIntro)
                       .As<SurvivorRunCinemaPlayer>();
  }
  const auto skin = camp->Skin().As<ShelterDoorSkin>();
  // Without the cinematic or a door skin for it, the state undoes its hiding and leaves at once;
  // the listeners and the move tutorial are never started.
  if (!_introCinema || !skin) {
    HomePanel().Show();
    camp->EnableHealArea();
    return _prop->RequestState(GameLoopStateType::Intermission);
  }

  _introCinema->SetGate(skin->GetFenceGate());
  _introCinema->SetBaseCamp(camp);
  ProtectBaseCamp();
  WaitForEnemyElimination();
  Run(PlayIntro());
}

Task GameLoopStateIntro::PlayIntro() {
  co_await _introCinema->Play();
  HomePanel().Show();
  // With no pursuers there is nothing to wait for once the door has shut.
  if (!_hasPursuers && !_areEnemiesEliminated) OnAllEnemiesEliminated();
  // The flag may have been set during the cinematic or just above. The cleanup has then already
  // cleared the arrow, and one made now would stay behind.
  if (!_areEnemiesEliminated) {
    _goEliminateArrow =
        PointAt(WayPointManager::Instance()->GetWayPoint(WayPointType::EliminateEnemy, 0));
  }
  PlayMoveTutorial();
}

void GameLoopStateIntro::ProtectBaseCamp() {
  const Ref<Attackable> camp = _looper->BaseCamp()->GetAttackable();
  _baseCampDamageListner = camp->OnDamageTaken.Subscribe(this, [this, camp] {
    if (camp->HealthRate() > _autoEnableForceFieldHealthScale) return;
    // The models are looked up at each hit, as they appear only once the cinematic runs. With a
    // threshold of 0.3, a camp at 0.5 changes nothing, while one at 0.2 sets the enemies' damage
    // to zero.
    for (const auto& enemy : _introCinema->EnemyModels()) {
      enemy->SetPropHitDamage(0);
    }
  });
}

void GameLoopStateIntro::WaitForEnemyElimination() {
  // Counted from before the cinematic, whose models do not exist yet: a pursuer that falls while it
  // plays counts at once.
  const auto living = std::make_shared<int>(0);
  for (const Ref<EnemyVM>& pursuer : _introCinema->Enemies()) {
    if (!pursuer || pursuer->GetAttackable()->IsDied().Value()) continue;
    ++*living;
    // Each pursuer lowers the shared count at most once: three of them take it from 3 to 2, 1 and
    // 0, and the last one triggers the cleanup.
    pursuer->GetAttackable()->OnDied.First().Subscribe(this, [this, living] {
      if (--*living == 0) OnAllEnemiesEliminated();
    });
  }
  // With a count of zero no death can trigger the cleanup, so PlayIntro reads this flag and does
  // it instead.
  _hasPursuers = *living > 0;
}

void GameLoopStateIntro::OnAllEnemiesEliminated() {
  _areEnemiesEliminated = true;
  BaseCampVM& camp = *_looper->BaseCamp();
  // A fallen camp stays down: the game over is waiting for its collapse.
  if (!camp.GetAttackable()->IsDied().Value()) camp.GetAttackable()->SetHealthWithScale(1);
  _baseCampDamageListner.Dispose();
  Timer::After(
      this, kCollectDelay,
      [this] { Bus::Publish(CollectAllCollectibles{_prop->PlayerCharacter()->GetTransform()}); },
      Clock::Real);
  ClearArrow(_goEliminateArrow);
  camp.EnableHealArea();
  _prop->RequestState(GameLoopStateType::Intermission);
}

void GameLoopStateIntro::PlayMoveTutorial() {
  if (const auto task = TutorialManager::Instance()->GiveTask<TutorialTaskHowToMove>())
    task->Begin();
}

}  // namespace Ravelin::InGame
