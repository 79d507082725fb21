#pragma once

#include "InGame/Common/Collectible/DropItemData.h"

namespace Ravelin::InGame {

/// A dropped object that wants to know the loot entry it came from.
class IDropItem {
 public:
  virtual ~IDropItem() = default;
  virtual void InitDropItemData(const DropItemData& data) = 0;
};

}  // namespace Ravelin::InGame
