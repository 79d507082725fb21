#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// One entry of a loot table.
struct DropItemData {
  void Describe(Fields& fields) {
    fields("Item", Item);
    fields("DropRate", DropRate);
    fields("MaxAmount", MaxAmount);
    fields("MinAmount", MinAmount);
    fields("ParameterId", ParameterId);
  }

  Template Item;  ///< Made once for each unit that drops; empty when it did not load.
  float DropRate = 1;
  int MaxAmount = 0;  ///< Exclusive.
  int MinAmount = 0;
  int ParameterId = 0;  ///< Which chest or weapon; coins and dollars ignore it.
};

}  // namespace Ravelin::InGame
