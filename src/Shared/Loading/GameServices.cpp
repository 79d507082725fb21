/*
 * Calls Init on each of the game's services, one after another, without awaiting anything.
 * LoadingPresenter runs it once the master data is loaded and the purchase service is set up, and
 * before the game scene is loaded. A new service belongs after the ones that its own Init reads.
 */
#include "Shared/Loading/GameServices.h"

#include "Shared/Service/InterCoolDownService.h"
#include "Shared/Service/OutGame/PlayerSkinService.h"
#include "Shared/Service/OutGame/WorldMapService.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/Shop/PackPopupCoolDownService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/TutorialService.h"
#include "Shared/Service/WeaponService.h"

namespace Ravelin {

void InitGameServices() {
  PlayerStatusService::I().Init();
  PlayerSkinService::I().Init();
  PackPopupCoolDownService::I().Init();
  TutorialService::I().Init();
  WeaponService::I().Init();
  StageProgressService::I().Init();
  WorldMapService::I().Init();
  PlayerPurchaseProductService::I().Init();
  InterCoolDownService::I().Init();
  StatusUpgradeRewardService::I().Init();
}

}  // namespace Ravelin
