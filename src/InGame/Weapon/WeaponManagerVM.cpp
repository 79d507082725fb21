/*
 * Keeps the player's weapon object and its visible gun in step with the weapon service. A change
 * of type replaces the weapon, then the gun, and ties the gun's effects to the new weapon's
 * firing. Changes to values and boosts pass through the slot's model, which recalculates what the
 * weapon receives.
 */
#include "InGame/Weapon/WeaponManagerVM.h"

#include "Engine/Physics/PositionConstraint.h"
#include "InGame/Weapon/WeaponProjectileVM.h"
#include "InGame/Weapon/WeaponSkinBase.h"
#include "InGame/Weapon/WeaponVM.h"
#include "Shared/Service/StatusUpgradeRewardService.h"
#include "Shared/Service/WeaponService.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WeaponManagerVM);

void WeaponManagerVM::Bind() {
  _prop->IsFiring().Subscribe(this, [this](bool isFiring) {
    // The weapon is looked up at each change, so this one subscription serves every later weapon
    // and tolerates an empty slot.
    if (const auto weapon = _prop->GetWeaponModel().Value()) weapon->SetIsFiring(isFiring);
  });
  _prop->Target().Subscribe(this, [this](const Ref<Attackable>& target) {
    if (const auto weapon = _prop->GetWeaponModel().Value()) weapon->SetTarget(target);
  });
}

void WeaponManagerVM::SetEvent() {
  const WeaponService& service = WeaponService::I();
  service.CurrentWeaponType().Subscribe(this, [this](WeaponType type) {
    // The weapon comes first, because the gun's constraint and subscriptions attach to it.
    UpdateWeapon(type);
    UpdateSkin(type);
  });

  const auto forward = [this](const auto& value, auto setter) {
    // The setter is a member pointer, called on the slot's model with each new value; it stores
    // the value and reapplies them all.
    value.Subscribe(this, [this, setter](auto next) { (*_prop.*setter)(next); });
  };
  forward(service.Damage(), &WeaponManagerModel::SetDamage);
  forward(service.Speed(), &WeaponManagerModel::SetFireRate);
  forward(service.Distance(), &WeaponManagerModel::SetDistance);
  forward(service.AdditionalDistance(), &WeaponManagerModel::SetAdditionalDistance);
  forward(service.PenetrationCount(), &WeaponManagerModel::SetPenetrationCount);
  forward(service.DamageReductionRate(), &WeaponManagerModel::SetDamageReductionRate);

  using enum StatusUpgradeRewardType;
  for (const auto boost : {PlayerDamageUp, EnemyHealthReduction, PlayerFireRateUp}) {
    // The new rate is not needed here, since ApplyValues reads the rates itself.
    StatusUpgradeRewardService::I().RateOf(boost).Subscribe(this, [this] { _prop->ApplyValues(); });
  }
}

void WeaponManagerVM::UpdateWeapon(WeaponType type) {
  const Template prefab = ResourceUtility::GetWeaponVM(type);
  // A type without a weapon prefab keeps the current weapon, along with its model.
  if (!prefab.GetComponent<WeaponVM>()) return;
  if (_currentWeapon) {
    _currentWeapon->GetObject().SetActive(false);  // Or it could still fire in this frame.
    Destroy(_currentWeapon->GetObject());
    _prop->SetWeaponModel(nullptr);
  }
  // Emptying the field as well keeps UpdateSkin from destroying the same gun again.
  if (_currentWeaponSkin) Destroy(std::exchange(_currentWeaponSkin, nullptr)->GetObject());

  const auto model = std::make_shared<WeaponModel>();
  _prop->SetWeaponModel(model);
  _currentWeapon = Instantiate<WeaponVM>(prefab, GetTransform());
  _currentWeapon->Init(model);
  // Follows Init, so that the slot's values replace any that the template has put into the model.
  _prop->ApplyValues();
  if (!_prop->ShouldUseNewProjectileSkin()) return;
  // Without a matching prefab the model keeps the projectile it already has.
  if (const Template projectile =
          ResourceUtility::GetWeaponProjectilePrefab(std::string(EnumName(type)))) {
    model->SetProjectilePrefab(projectile);
  }
}

void WeaponManagerVM::UpdateSkin(WeaponType type) {
  if (!_currentWeapon) return;
  // Without an attachment root the gun hangs on this object instead.
  const Ref<Transform> hand =
      _prop->AttachmentRoot() ? _prop->AttachmentRoot() : Ref(GetTransform());
  const auto gun = Instantiate<WeaponSkinBase>(ResourceUtility::GetWeaponSkin(type), hand);
  if (!gun) return;
  // A type without a weapon of its own has left the former gun in the hand.
  if (_currentWeaponSkin) Destroy(_currentWeaponSkin->GetObject());
  _currentWeaponSkin = gun;
  _prop->SetWeaponSkin(gun);
  // The weapon follows the gun's muzzle in position only, which leaves its rotation to
  // AimAtTarget.
  _currentWeapon->GetObject().AddComponent<PositionConstraint>()->SetSource(gun->ShootPoint());
  _prop->SetAnimatorOverrideController(gun->AnimatorOverrideController());

  // The gun is the subscriber here, not this object, because the handlers belong to that one gun
  // and call it directly.
  _prop->GetWeaponModel().Value()->IsFiring().Subscribe(
      gun, [gun](bool isFiring) { isFiring ? gun->OnShootBegin() : gun->OnShootEnd(); });
  _currentWeapon->OnFire.Subscribe(gun, [this, gun] {
    gun->OnShoot();
    _onShoot.Emit();
  });
}

void WeaponManagerVM::AimAtTarget(Vec3 targetPosition, Vec3 originPosition) {
  if (!_currentWeapon || !_currentWeaponSkin) return;
  // The direction is flattened first, so a target standing higher or lower does not tilt the
  // weapon.
  _currentWeapon->GetTransform().SetRotation(LookRotation(Flat(targetPosition - originPosition)));
}

}  // namespace Ravelin::InGame
