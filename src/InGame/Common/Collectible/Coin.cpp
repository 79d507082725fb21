/*
 * Credits the wallet with a throttled save, then announces the amount, which the coin counter adds
 * up.
 */
#include "InGame/Common/Collectible/Coin.h"

#include "Common/Messages.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(Coin);

void Coin::Pay(int amount) const {
  WalletService::I().AddCoin(amount, /*isSave=*/true, /*isThrottle=*/true);
  Bus::Publish(OnCoinCollectMessage{amount});
}

}  // namespace Ravelin::InGame
