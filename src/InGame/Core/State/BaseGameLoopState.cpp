/*
 * Gives the states of the game loop their shared helpers, from stage lookups and guide arrows to
 * waiting for a group of enemies to fall. Those that need the stage, the wave or the player go
 * through the model given to Init, which must therefore run first.
 */
#include "InGame/Core/State/BaseGameLoopState.h"

#include "InGame/Character/Enemy/EnemyModel.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Common/Stage/StageManagerModel.h"
#include "InGame/Common/Stage/StageVM.h"
#include "InGame/Common/TrialWeapon/TrialWeaponGroup.h"
#include "InGame/Common/Wave/WaveManagerModel.h"
#include "InGame/Core/GameLooperVM.h"
#include "InGame/Tutorial/TargetArrowManager.h"
#include "InGame/Tutorial/WayPoint.h"
#include "InGame/UI/Panel/Home/HomePanelVM.h"
#include "InGame/UI/Panel/PanelManager.h"
#include "Shared/Service/WeaponService.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

void BaseGameLoopState::Init(Ref<GameLooperVM> looper, std::shared_ptr<GameLooperModel> prop) {
  _looper = looper;
  _prop = std::move(prop);
}

StageData& BaseGameLoopState::CurrentStageData() const {
  return *_prop->StageManager->CurrentStage().Value();
}

int BaseGameLoopState::CurrentWave() const { return _prop->WaveManager->CurrentWave().Value(); }

StageData* BaseGameLoopState::PreviousStageData() const {
  const int previousId = CurrentStageData().Model->StageId() - 1;
  for (const auto& stage : _prop->StageManager->Stages()) {
    // Matched by id, not by position: with a current id of 4 this finds id 3 wherever it stands in
    // the list.
    if (stage->Model->StageId() == previousId) return stage.get();
  }
  return nullptr;
}

HomePanelVM& BaseGameLoopState::HomePanel() { return *PanelManager::Instance()->HomePanel(); }

void BaseGameLoopState::PlaySE(const std::string& name) {
  QMAudioManager::Instance()->PlaySE(name);
}

Ref<TargetArrow> BaseGameLoopState::PointAt(Ref<WayPoint> wayPoint) const {
  if (!wayPoint) return nullptr;
  return TargetArrowManager::Instance()->CreateArrow(
      _prop->PlayerCharacter()->GetTransform(), wayPoint->GetTransform(),
      /*shouldClearOthers=*/true, kArrowRootOffset, wayPoint->ArrowOffset());
}

void BaseGameLoopState::ClearArrow(Ref<TargetArrow> arrow) {
  TargetArrowManager::Instance()->ClearArrow(arrow);
}

void BaseGameLoopState::RenewTrialWeapons() const {
  WeaponService::I().ReturnRentWeapon();
  // The stands belong to the previous stage but follow the current wave; without such a stage,
  // only the rented weapon is returned.
  const StageData* previous = PreviousStageData();
  if (!previous || !previous->Stage) return;
  previous->Stage->GetTrialWeaponGroup()->UpdateVisibilityByWave(CurrentWave());
}

void BaseGameLoopState::WhenAllDefeated(const std::vector<std::shared_ptr<EnemyModel>>& enemies,
                                        std::function<void(EnemyModel*)> onDefeated) {
  // Shared by the callbacks, so it outlives this call. Of three enemies with one already fallen it
  // starts at 2, and the second fall brings it to 0 and reports that enemy.
  const auto living = std::make_shared<int>(0);
  for (const auto& enemy : enemies) {
    if (enemy->IsDefeated().Value()) continue;
    ++*living;
    // The first value is passed over, so only a later one lowers the count.
    enemy->IsDefeated().Skip(1).Subscribe(this, [living, onDefeated, last = Ref(*enemy)] {
      if (--*living == 0) onDefeated(last.Get());
    });
  }
  // An empty list ends here too, and the callback then runs before this method returns.
  if (*living == 0) onDefeated(nullptr);
}

}  // namespace Ravelin::InGame
