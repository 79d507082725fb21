#pragma once

#include "InGame/Common/Collectible/MoneyItem.h"

namespace Ravelin::InGame {

/// A dropped coin.
class Coin final : public MoneyItem {
 private:
  void Pay(int amount) const override;
};

}  // namespace Ravelin::InGame
