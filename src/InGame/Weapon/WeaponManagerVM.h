#pragma once

#include "InGame/Weapon/WeaponManagerModel.h"
#include "InGame/Weapon/WeaponType.h"
#include "Shared/MVVM/VM.h"

namespace Ravelin::InGame {

class WeaponVM;

/// Builds the weapon that the player has in hand, and its gun, anew whenever its type changes.
class WeaponManagerVM final : public VM<WeaponManagerModel> {
 public:
  /// Turns the weapon level with the ground.
  void AimAtTarget(Vec3 targetPosition, Vec3 originPosition);
  /// For every projectile.
  const Subject<>& OnShoot() const { return _onShoot; }

 private:
  void Bind() override;
  void SetEvent() override;
  void UpdateWeapon(WeaponType type);
  void UpdateSkin(WeaponType type);

  Ref<WeaponVM> _currentWeapon;
  Ref<WeaponSkinBase> _currentWeaponSkin;
  Subject<> _onShoot;
};

}  // namespace Ravelin::InGame
