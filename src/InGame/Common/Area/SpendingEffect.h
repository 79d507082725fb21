#pragma once

#include "Shared/Prelude.h"

namespace Ravelin::InGame {

class StayArea;

/// The coins that fly from the player to what is being paid for. A part of both paying circles.
class SpendingEffect {
 public:
  void Describe(Fields& fields);
  /// Shows a coin for each payment, but not more than ten in a second.
  void Follow(Component& owner, const Subject<int>& payments, Ref<StayArea> area,
              Callback<> onLanded) const;

 private:
  void Throw(Vec3 from, const Callback<>& onLanded) const;

  Template _coinPrefab;
  Ref<Transform> _spendingRoot;
};

}  // namespace Ravelin::InGame
