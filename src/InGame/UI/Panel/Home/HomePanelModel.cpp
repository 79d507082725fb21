/*
 * Lights the shop badge while a coin or dollar reward remains; the value changes only when the
 * update is called.
 */
#include "InGame/UI/Panel/Home/HomePanelModel.h"

#include "Shared/Service/Shop/AdShopService.h"

namespace Ravelin::InGame {

void HomePanelModel::UpdateShopNotiEnable() {
  const AdShopService& adShop = AdShopService::I();
  _shopNotiEnable.Set(adShop.RemainReciveCoinCount() > 0 || adShop.RemainReciveDollarCount() > 0);
}

}  // namespace Ravelin::InGame
