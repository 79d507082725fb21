#include "InGame/Weapon/WeaponModel.h"

namespace Ravelin::InGame {

float WeaponModel::ProjectileLifeTime() const {
  constexpr float kAdditionalProjectileDistance = 15;
  return Ratio(_projectileDistance.Value() + kAdditionalProjectileDistance, _projectileSpeed) / 2;
}

Vec3 WeaponModel::GetProjectileVelocity(const Transform& myTransform, int bulletIndex) const {
  // The even spread is off centre: it begins at half the accuracy to the left.
  const float yaw = _isAccuracyUniformed ? _accuracy * (Ratio(bulletIndex, _bulletsPerShot) - 0.5f)
                                         : Random::Game().Range(-_accuracy, _accuracy);
  return myTransform.Rotation() * Yaw(yaw) * kForward * _projectileSpeed;
}

}  // namespace Ravelin::InGame
