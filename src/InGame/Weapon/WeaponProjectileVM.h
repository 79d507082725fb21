#pragma once

#include "Engine/Tween/Ease.h"
#include "InGame/Weapon/WeaponProjectileModel.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class Collider;
class ParticleSystem;
class RigidBody;
class TrailRenderer;
}  // namespace Engine

namespace Ravelin::InGame {

enum class BulletBehavior { Straight, Homing };

/// A projectile. It flies straight or homes in, and may pierce, explode and chain.
class WeaponProjectileVM final : public VM<WeaponProjectileModel> {
 public:
  void Describe(Fields& fields) override;
  /// Fills the model with the template's values.
  void Init(std::shared_ptr<WeaponProjectileModel> model) override;

  BulletBehavior GetBulletBehavior() const { return _bulletBehavior; }
  void Fire(Vec3 velocity, float lifeTime);
  /// Ends on the target however that moves, or where it was last seen.
  void HomingFire(Vec3 from, Ref<Transform> to, float homingSpeed, float lifeTime);

 private:
  void Bind() override;
  void SetEvent() override;

  void OnHit(const Collider& collider);
  void Explode(Ref<Attackable> victim);
  void ChainFrom(const Attackable& victim);
  void LaunchChained(Vec3 from, Transform& target);
  void UpdateAimPoint(Vec3 from);
  void DestroyAfter(float seconds);
  void ShowBody(bool isShown);
  void WindDown();

  Ref<RigidBody> _rigidbody;
  Ref<SceneObject> _hideAfterHitRoot;
  Ref<ParticleSystem> _hitParticle;
  Ref<TrailRenderer> _trail;
  float _damage = 10;
  int _maxPenetrationCount = 1;
  bool _canChainAttack = false;
  float _chainAttackDistance = 3;
  float _damageReductionRate = 1;
  bool _isExplosive = false;
  float _explosionRadius = 1;
  float _explosionDamage = 1;
  BulletBehavior _bulletBehavior = BulletBehavior::Straight;
  Ease _homingEase = Ease::Linear;
  bool _allowYAxis = false;

  Subscription _hitEvent;
  Vec3 _aimPoint;
};

}  // namespace Ravelin::InGame
