/*
 * Counts down a projectile's hits and weakens it after each; at a count of 0 it is destroyed.
 * Victims on the shared hit list are refused.
 */
#include "InGame/Weapon/WeaponProjectileModel.h"

#include <algorithm>

namespace Ravelin::InGame {

void WeaponProjectileModel::SetPenetrationCount(int count) {
  _penetrationCount = count;
  if (count <= 0) Destroy();
}

bool WeaponProjectileModel::IsNewVictim(const Ref<Attackable>& victim) const {
  return victim && victim->CanTakeDamage(_team) && std::ranges::count(*_hitEnemies, victim) == 0;
}

void WeaponProjectileModel::ProceedHit() {
  SetPenetrationCount(_penetrationCount - 1);
  _damage *= _damageReductionRate;
}

}  // namespace Ravelin::InGame
