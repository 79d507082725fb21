/*
 * Asks the timing service which pack is due at a stage and wave, and returns it only while it can
 * still be bought.
 */
#include "InGame/UI/Panel/Shop/ShopPanelModel.h"

#include "Shared/Service/Shop/ShopService.h"
#include "Shared/Service/Shop/StarterPackService.h"

namespace Ravelin::InGame {

ShopAppealPopupType ShopPanelModel::GetAppealType(int stageId, int wave) {
  using enum ShopAppealPopupType;
  const auto due = ShopPopupTimingService::I().GetApealPopupType(stageId, wave);
  // Only the service of the due pack is asked, and a type other than these two becomes None.
  const bool isOnOffer = (due == StarterPack && StarterPackService::I().CanPurchase()) ||
                         (due == PremiumPack && ShopService::I().CanPurchasePremiumPack());
  return isOnOffer ? due : None;
}

}  // namespace Ravelin::InGame
