/*
 * Stores the weapon slot's base values and pushes them, with the current boost rates, into the
 * held weapon model. Values set while the slot is empty wait in the fields until ApplyValues runs
 * with a model present.
 */
#include "InGame/Weapon/WeaponManagerModel.h"

#include "Shared/Service/ParameterService.h"
#include "Shared/Service/StatusUpgradeRewardService.h"

namespace Ravelin::InGame {

namespace {

float RateOf(StatusUpgradeRewardType boost) {
  return StatusUpgradeRewardService::I().RateOf(boost).Value();
}

}  // namespace

WeaponManagerModel::WeaponManagerModel()
    : _shouldUseNewProjectileSkin(ParameterService::I().GetBool("use_new_projectile_skin")) {}

void WeaponManagerModel::SetWeaponModel(std::shared_ptr<WeaponModel> model) {
  // The model is filled in before it is published, so observers of the slot see its owner and
  // target already set. Damage and the other figures still need ApplyValues.
  if (model) {
    model->SetOwner(_owner);
    model->SetTeam(_team);
    model->SetTarget(_target.Value());
    model->SetIsFiring(_isFiring.Value());
  }
  _weaponModel.Set(std::move(model));
}

void WeaponManagerModel::ApplyValues() const {
  WeaponModel* weapon = _weaponModel.Value().get();
  if (!weapon) return;
  weapon->SetProjectileDamage(GetDamageWithBuffs());
  weapon->SetExplosionDamage(_damage);  // Boosts do not reach explosions.
  weapon->SetFireRate(GetFireRateWithBuffs());
  weapon->SetProjectileDistance(_distance + _additionalDistance);
  weapon->SetPenetrationCount(_penetrationCount);
  weapon->SetDamageReductionRate(_damageReductionRate);
}

float WeaponManagerModel::GetDamageWithBuffs() const {
  // Lower enemy health is expressed as higher damage: 10 with rates of 1.5 and 0.8 gives 10 * 1.5
  // / 0.8 = 18.75.
  return _damage * RateOf(StatusUpgradeRewardType::PlayerDamageUp) /
         RateOf(StatusUpgradeRewardType::EnemyHealthReduction);
}

float WeaponManagerModel::GetFireRateWithBuffs() const {
  return _fireRate * RateOf(StatusUpgradeRewardType::PlayerFireRateUp);
}

}  // namespace Ravelin::InGame
