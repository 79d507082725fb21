#pragma once

#include <optional>

#include "InGame/Common/Attackable.h"
#include "Shared/MVVM/Model.h"

namespace Ravelin::InGame {

/// The numbers of a weapon and whether it fires. Its owner drives the weapon through this alone.
class WeaponModel : public Model {
 public:
  const ReadOnlyProperty<bool>& IsFiring() const { return _isFiring; }
  void SetIsFiring(bool isFiring) { _isFiring.Set(isFiring); }
  void StartFiring() { SetIsFiring(true); }
  void StopFiring() { SetIsFiring(false); }

  /// The shooter, who is the causer of the damage.
  const Ref<SceneObject>& GetOwner() const { return _owner; }
  void SetOwner(Ref<SceneObject> owner) { _owner = owner; }
  TeamType Team() const { return _team; }
  void SetTeam(TeamType team) { _team = team; }
  /// What homing projectiles fly to.
  const Ref<Attackable>& Target() const { return _target; }
  void SetTarget(Ref<Attackable> target) { _target = target; }

  /// Shots a second.
  const ReadOnlyProperty<float>& FireRate() const { return _fireRate; }
  void SetFireRate(float rate) { _fireRate.Set(rate); }
  /// From the announcement of a shot to its projectiles.
  float FireDelay() const { return _fireDelay; }
  void SetFireDelay(float seconds) { _fireDelay = seconds; }
  int BulletsPerShot() const { return _bulletsPerShot; }
  void SetBulletsPerShot(int count) { _bulletsPerShot = count; }
  /// The spread of one shot, in degrees of yaw: even, or else random.
  void SetAccuracy(float degrees) { _accuracy = degrees; }
  void SetIsAccuracyUniformed(bool isEven) { _isAccuracyUniformed = isEven; }

  const Template& ProjectilePrefab() const { return _projectilePrefab; }
  void SetProjectilePrefab(Template prefab) { _projectilePrefab = prefab; }
  const ReadOnlyProperty<float>& ProjectileDistance() const { return _projectileDistance; }
  void SetProjectileDistance(float distance) { _projectileDistance.Set(distance); }
  float ProjectileSpeed() const { return _projectileSpeed; }
  void SetProjectileSpeed(float speed) { _projectileSpeed = speed; }
  float ProjectileLifeTime() const;
  Vec3 GetProjectileVelocity(const Transform& myTransform, int bulletIndex) const;

  /// Both damages are those of a whole shot, shared among its projectiles.
  float ProjectileDamage() const { return _projectileDamage; }
  void SetProjectileDamage(float damage) { _projectileDamage = damage; }
  /// Negative leaves it to the projectile's template.
  float ExplosionDamage() const { return _explosionDamage; }
  void SetExplosionDamage(float damage) { _explosionDamage = damage; }

  /// How many victims a projectile passes through, and what each leaves of its damage. Once an
  /// owner sets them they take the place of the projectile template's own. Until then, and for a
  /// value of 0 or less, which a row without the column gives, the template decides.
  std::optional<int> PenetrationCount() const { return _penetrationCount; }
  void SetPenetrationCount(int count) { _penetrationCount = PositiveOrNone(count); }
  std::optional<float> DamageReductionRate() const { return _damageReductionRate; }
  void SetDamageReductionRate(float rate) { _damageReductionRate = PositiveOrNone(rate); }
  /// Only informs: a chaining projectile reaches as far as its template says.
  float ChainAttackDistance() const { return _chainAttackDistance; }
  void SetChainAttackDistance(float distance) { _chainAttackDistance = distance; }

 private:
  template <typename T>
  static std::optional<T> PositiveOrNone(T value) {
    return value > 0 ? std::optional<T>(value) : std::nullopt;
  }

  Property<bool> _isFiring;
  Ref<SceneObject> _owner;
  TeamType _team = TeamType::None;
  Ref<Attackable> _target;
  Property<float> _fireRate{1};
  float _fireDelay = 0;
  int _bulletsPerShot = 1;
  float _accuracy = 10;
  bool _isAccuracyUniformed = true;
  Template _projectilePrefab;
  Property<float> _projectileDistance{7};
  float _projectileSpeed = 30;
  float _projectileDamage = 25;
  float _explosionDamage = -1;
  std::optional<int> _penetrationCount;
  std::optional<float> _damageReductionRate;
  float _chainAttackDistance = 3;
};

}  // namespace Ravelin::InGame
