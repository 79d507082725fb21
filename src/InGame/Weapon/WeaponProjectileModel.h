#pragma once

#include <memory>
#include <vector>

#include "InGame/Common/Attackable.h"
#include "Shared/MVVM/Model.h"

namespace Ravelin::InGame {

/// What one projectile can still do, and whom it has hit.
class WeaponProjectileModel : public Model {
 public:
  /// Shared along a chain of projectiles, so that none of them hits a victim again.
  using HitList = std::shared_ptr<std::vector<Ref<Attackable>>>;

  WeaponProjectileModel(Ref<SceneObject> creator, TeamType team) : _creator(creator), _team(team) {}

  /// The shooter, who is the causer of every hit.
  const Ref<SceneObject>& Creator() const { return _creator; }
  TeamType Team() const { return _team; }

  int PenetrationCount() const { return _penetrationCount; }
  /// With no hits left the projectile is destroyed.
  void SetPenetrationCount(int count);
  bool CanHit() const { return _penetrationCount > 0 && !_isDestroyed.Value(); }
  /// Whether this one can be hurt by the projectile, and has not been yet.
  bool IsNewVictim(const Ref<Attackable>& victim) const;
  /// Uses up one hit, and weakens the next.
  void ProceedHit();

  const ReadOnlyProperty<bool>& IsDestroyed() const { return _isDestroyed; }
  void Destroy() { _isDestroyed.Set(true); }

  float Damage() const { return _damage; }
  void SetDamage(float damage) { _damage = damage; }
  float ExplosionDamage() const { return _explosionDamage; }
  void SetExplosionDamage(float damage) { _explosionDamage = damage; }
  void SetDamageReductionRate(float rate) { _damageReductionRate = rate; }
  bool CanChainAttack() const { return _canChainAttack; }
  void SetCanChainAttack(bool canChain) { _canChainAttack = canChain; }
  bool IsExplosive() const { return _isExplosive; }
  void SetIsExplosive(bool isExplosive) { _isExplosive = isExplosive; }
  const HitList& HitEnemies() const { return _hitEnemies; }
  void SetHitEnemies(HitList enemies) { _hitEnemies = std::move(enemies); }

  /// True also once the target is gone.
  bool IsHoming() const { return _homingTarget != Ref<Transform>(); }
  const Ref<Transform>& HomingTarget() const { return _homingTarget; }
  void SetHomingTarget(Ref<Transform> target) { _homingTarget = target; }
  float HomingSpeed() const { return _homingSpeed; }
  void SetHomingSpeed(float speed) { _homingSpeed = speed; }
  float LifeTime() const { return _lifeTime; }
  void SetLifeTime(float seconds) { _lifeTime = seconds; }
  bool AllowYAxis() const { return _allowYAxis; }
  void SetAllowYAxis(bool isAllowed) { _allowYAxis = isAllowed; }

 private:
  Ref<SceneObject> _creator;
  TeamType _team;
  int _penetrationCount = 1;
  float _damage = 10;
  float _explosionDamage = 0;
  float _damageReductionRate = 1;
  bool _canChainAttack = false;
  bool _isExplosive = false;
  Property<bool> _isDestroyed;
  HitList _hitEnemies = std::make_shared<HitList::element_type>();
  Ref<Transform> _homingTarget;
  float _homingSpeed = 1;
  float _lifeTime = 1;
  bool _allowYAxis = false;
};

}  // namespace Ravelin::InGame
