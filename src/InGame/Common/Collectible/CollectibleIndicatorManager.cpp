/*
 * Routes the coin and dollar messages from the bus to the counter of the matching type. `Init`
 * readies the counters before it subscribes, so that each knows its resting height and can hide
 * itself by the time an amount arrives.
 */
#include "InGame/Common/Collectible/CollectibleIndicatorManager.h"

#include "Common/Messages.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(CollectibleIndicatorManager);

void CollectibleIndicatorManager::Describe(Fields& fields) {
  fields("_collectibleIndicators", _collectibleIndicators);
}

void CollectibleIndicatorManager::Init() {
  for (const auto& indicator : _collectibleIndicators) {
    indicator->Init();
  }
  Bus::Receive<OnCoinCollectMessage>().Subscribe(
      this, [this](const auto& message) { Add(ItemType::Coin, message.Amount); });
  Bus::Receive<OnDollarCollectMessage>().Subscribe(
      this, [this](const auto& message) { Add(ItemType::Dollar, message.Amount); });
}

void CollectibleIndicatorManager::Add(ItemType itemType, int amount) const {
  for (const auto& indicator : _collectibleIndicators) {
    // Only the first counter of a type is fed; without one the amount goes unshown.
    if (indicator->GetItemType() == itemType) return indicator->Add(amount);
  }
}

}  // namespace Ravelin::InGame
