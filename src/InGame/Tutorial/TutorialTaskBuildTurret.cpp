/*
 * Leads the player to the current stage's turret spot, sets its shop back to level 0 and waits for
 * a purchase.
 */
#include "InGame/Tutorial/TutorialTaskBuildTurret.h"

#include "Common/Messages.h"
#include "InGame/Turret/TurretShopVM.h"
#include "Shared/Service/StageProgressService.h"

namespace Ravelin::InGame {

void TutorialTaskBuildTurret::OnBegin() {
  TutorialTaskBase::OnBegin();
  // Stages count from 1 and spot ids from 0, so stage 2 leads to spot 1.
  const int spotId = StageProgressService::I().GetTotalStage() - 1;
  const Ref<WayPoint> wayPoint = PointAt(WayPointType::Turret, spotId);
  if (!wayPoint) return;
  const Ref<SceneObject> spot = wayPoint->TargetObject();
  const Ref<TurretShopVM> shop = spot ? spot->GetComponent<TurretShopVM>() : nullptr;
  // The arrow is already drawn here, and cancelling removes it.
  if (!shop) return Cancel();

  shop->ResetUpgradeLevel();
  // The message names no spot, so a turret built at another one counts too.
  Bus::Receive<OnBuildTurretMessage>().First().Subscribe(_tokenRegistration,
                                                         [this] { OnTurretBuilt(); });
}

void TutorialTaskBuildTurret::OnTurretBuilt() {
  // Left unsaved on the first stage, so that the second one repeats the lesson.
  if (StageProgressService::I().GetTotalStage() == 1) return Cancel();
  Complete();
}

}  // namespace Ravelin::InGame
