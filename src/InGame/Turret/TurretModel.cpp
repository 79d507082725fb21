/*
 * Loads a turret's row, keeps its plain damage and fire rate, and hands the weapon the boosted
 * ones. After a boost or a plain value changes, `ApplyBuffs` must run again for the weapon to
 * notice.
 */
#include "InGame/Turret/TurretModel.h"

#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/Turret/TurretService.h"

namespace Ravelin::InGame {

namespace {

using enum StatusUpgradeRewardType;

float Boost(StatusUpgradeRewardType type) {
  return StatusUpgradeRewardService::I().RateOf(type).Value();
}

}  // namespace

void TurretModel::LoadMasterData(int turretId) {
  const TurretDTO* row =
      TurretService::I().GetTurretData(turretId == kOwnId ? _turretId : turretId);
  if (!row) return;
  _fireRate = row->Firerate;
  _damage = row->Damage;
  Weapon->SetProjectileDistance(row->Distance);
  // Needs the two plain values set above.
  ApplyBuffs();
  Weapon->SetProjectileSpeed(row->Speed);
  Weapon->SetAccuracy(row->Accuracy);
  Weapon->SetPenetrationCount(row->PenetrationCount);
  Weapon->SetDamageReductionRate(row->ReductionRate);
  Weapon->SetChainAttackDistance(row->ChainDistance);
}

void TurretModel::SetTarget(Ref<Attackable> target) {
  _target.Set(target);
  Weapon->SetTarget(target);
}

float TurretModel::GetDamageWithBuffs() const {
  // The health reduction acts as a divisor, so a rate below 1 raises damage: 10 with rates 1.5 and
  // 0.8 gives 10 * 1.5 / 0.8 = 18.75.
  return _damage * Boost(TurretDamageUp) / Boost(EnemyHealthReduction);
}

float TurretModel::GetFireRateWithBuffs() const { return _fireRate * Boost(TurretFireRateUp); }

void TurretModel::ApplyBuffs() const {
  Weapon->SetProjectileDamage(GetDamageWithBuffs());
  Weapon->SetFireRate(GetFireRateWithBuffs());
}

}  // namespace Ravelin::InGame
