/*
 * Credits the wallet without asking for a save, then announces the amount, which the dollar
 * counter adds up.
 */
#include "InGame/Common/Collectible/Dollar.h"

#include "Common/Messages.h"
#include "Shared/Service/WalletService.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(Dollar);

void Dollar::Pay(int amount) const {
  WalletService::I().AddDollar(amount, /*isSave=*/false);
  Bus::Publish(OnDollarCollectMessage{amount});
}

}  // namespace Ravelin::InGame
