/*
 * Holds the target and the two rates that the heal circle reads at each step.
 */
#pragma once

#include "InGame/Common/Attackable.h"
#include "Shared/MVVM/Model.h"

namespace Ravelin::InGame {

/// Whom a heal circle heals, how fast and at what price.
class HealAreaModel : public Model {
 public:
  // May be empty, in which case the circle neither heals nor charges.
  const Ref<Attackable>& GetAttackable() const { return _attackable; }
  void SetAttackable(Ref<Attackable> attackable) { _attackable = attackable; }
  float HealPerSecond() const { return _healPerSecond; }
  void SetHealPerSecond(float rate) { _healPerSecond = rate; }
  float CoinsPerSecond() const { return _coinsPerSecond; }
  void SetCoinsPerSecond(float rate) { _coinsPerSecond = rate; }

 private:
  Ref<Attackable> _attackable;
  // HealAreaVM::Init replaces both rates with its own. At these values one second heals 3 and
  // costs 10 coins.
  float _healPerSecond = 3;
  float _coinsPerSecond = 10;
};

}  // namespace Ravelin::InGame
