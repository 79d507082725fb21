#pragma once

#include <vector>

#include "InGame/Common/Collectible/CollectibleIndicator.h"

namespace Ravelin::InGame {

/// Feeds the player's "+N" counters from the bus.
class CollectibleIndicatorManager final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Init();
  void Add(ItemType itemType, int amount) const;

 private:
  std::vector<Ref<CollectibleIndicator>> _collectibleIndicators;
};

}  // namespace Ravelin::InGame
