/*
 * Flies a projectile, deals its damage and winds it down. Init() must come first, then Fire() or
 * HomingFire(), which also sets the time of its end. Trigger contacts go to OnHit(), which hurts
 * the victim, may explode or chain, and then uses up one hit in the model. Lifetime, spent hits
 * and chaining all end the flight through the model's destroyed flag, and Bind() answers that flag
 * with WindDown().
 */
#include "InGame/Weapon/WeaponProjectileVM.h"

#include "Common/SoundEffect.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Effects/TrailRenderer.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Queries.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Physics/TriggerEvents.h"
#include "Engine/Tween/Tween.h"

namespace Ravelin::InGame {

namespace {

/// This near its target a homing projectile stops turning, or it would spin about the point.
constexpr float kLeastSteeringDistance = 1.5f;
/// Time for physics to report the contact at the end of a homing flight.
constexpr float kHomingGrace = 0.1f;
/// Time for the trail to fade.
constexpr float kLingerTime = 3;
// Longer than kLingerTime, as the copy has its own removal: the effect may play for 2 seconds
// after the projectile's object is gone.
constexpr float kHitParticleTime = 5;

/// Plays a copy, which outlasts the projectile, and its sound if it has one.
void PlayImpact(const ParticleSystem& effect) {
  const Transform& place = effect.GetTransform();
  const auto copy =
      Instantiate<ParticleSystem>(place.GetObject(), place.Position(), place.Rotation());
  copy->Play();
  if (const auto sound = copy->GetComponent<SoundEffect>()) sound->Play();
  Destroy(copy->GetObject(), kHitParticleTime);
}

}  // namespace

REGISTER_COMPONENT(WeaponProjectileVM);

void WeaponProjectileVM::Describe(Fields& fields) {
  fields.Required("_rigidbody", _rigidbody);
  fields("_hideAfterHitRoot", _hideAfterHitRoot);
  fields("_hitParticle", _hitParticle);
  fields("_trail", _trail);
  fields("_damage", _damage);
  fields("_maxPenetrationCount", _maxPenetrationCount);
  fields("_canChainAttack", _canChainAttack);
  fields("_chainAttackDistance", _chainAttackDistance);
  fields("_damageReductionRate", _damageReductionRate);
  fields("_isExplosive", _isExplosive);
  fields("_explosionRadius", _explosionRadius);
  fields("_explosionDamage", _explosionDamage);
  fields("_bulletBehavior", _bulletBehavior);
  fields("_homingEase", _homingEase);
  fields("_allowYAxis", _allowYAxis);
}

// Replaces whatever the model held for these values, so a caller keeps its own pointer and writes
// its overrides after this call.
void WeaponProjectileVM::Init(std::shared_ptr<WeaponProjectileModel> model) {
  model->SetDamage(_damage);
  model->SetPenetrationCount(_maxPenetrationCount);
  model->SetDamageReductionRate(_damageReductionRate);
  model->SetCanChainAttack(_canChainAttack);
  model->SetIsExplosive(_isExplosive);
  model->SetExplosionDamage(_explosionDamage);
  model->SetAllowYAxis(_allowYAxis);
  VM::Init(std::move(model));
}

void WeaponProjectileVM::Bind() {
  _prop->IsDestroyed().Subscribe(this, [this](bool isDestroyed) {
    if (isDestroyed) WindDown();
  });
}

void WeaponProjectileVM::SetEvent() {
  // Kept so that WindDown() can end it while the object lingers.
  _hitEvent =
      OnTriggerEnter(GetObject()).Subscribe(this, [this](const auto& other) { OnHit(*other); });
}

void WeaponProjectileVM::Fire(Vec3 velocity, float lifeTime) {
  GetTransform().SetRotation(LookRotation(velocity));
  _rigidbody->AddImpulse(velocity);
  _prop->SetLifeTime(lifeTime);
  DestroyAfter(lifeTime);
}

// The time is fixed at launch: a distance of 12 at speed 6 takes 2 seconds, and a target that runs
// away is only chased faster. `lifeTime` does not limit this flight; it is stored for chained
// copies.
void WeaponProjectileVM::HomingFire(Vec3 from, Ref<Transform> to, float homingSpeed,
                                    float lifeTime) {
  _prop->SetHomingSpeed(homingSpeed);
  _prop->SetHomingTarget(to);
  _prop->SetLifeTime(lifeTime);
  UpdateAimPoint(from);
  GetTransform().SetPositionAndRotation(from, LookRotation(_aimPoint - from));

  const auto step = [this, from](float t) {
    UpdateAimPoint(from);
    const bool isFar = Distance(GetTransform().Position(), _aimPoint) > kLeastSteeringDistance;
    // Measured from the start to where the target is now, so t = 1 lands on it wherever it went.
    // Halfway to a target 10 away is 5; if it has moved to 14, the same t gives 7. Unclamped, an
    // ease may overshoot.
    const Vec3 point = LerpUnclamped(from, _aimPoint, t);
    _rigidbody->MovePosition(point);
    if (isFar) GetTransform().SetRotation(LookRotation(_aimPoint - point));
  };
  const float duration = Ratio(Distance(from, _aimPoint), homingSpeed);
  Tween::Value(this, 0.f, 1.f, duration, step).SetEase(_homingEase).OnComplete([this] {
    ShowBody(false);
  });
  DestroyAfter(duration + kHomingGrace);
}

void WeaponProjectileVM::UpdateAimPoint(Vec3 from) {
  // With the target gone the last aim point stays, and the flight ends there.
  if (!_prop->HomingTarget()) return;
  _aimPoint = _prop->HomingTarget()->Position();
  if (!_prop->AllowYAxis()) _aimPoint.y = from.y;
}

void WeaponProjectileVM::OnHit(const Collider& collider) {
  if (!_prop->CanHit()) return;
  const Ref<Attackable> victim = collider.GetComponent<Attackable>();
  if (!_prop->IsNewVictim(victim)) return;
  // A homing projectile passes through everyone but its target. IsHoming() stays true once the
  // target is gone, so it then strikes nobody.
  if (_prop->IsHoming() && _prop->HomingTarget() != Ref(victim->GetTransform())) return;

  // Listed before chaining, or the search around the victim would find the victim itself.
  _prop->HitEnemies()->push_back(victim);
  victim->TakeDamage(_prop->Damage(), _prop->Creator(), _prop->Team());
  if (_prop->IsExplosive() && !_prop->IsDestroyed().Value()) Explode(victim);
  if (_prop->CanChainAttack() && !_prop->IsDestroyed().Value()) ChainFrom(*victim);
  _prop->ProceedHit();
}

void WeaponProjectileVM::Explode(Ref<Attackable> victim) {
  // Starting with the direct victim spares it a second blow, and one with several colliders is
  // hurt once. Bystanders do not enter the hit list, so a piercing projectile can still hit them
  // directly.
  std::vector<Ref<Attackable>> struck{victim};
  for (const auto& collider : Physics::OverlapSphere(GetTransform().Position(), _explosionRadius)) {
    const Ref<Attackable> bystander = collider->GetComponent<Attackable>();
    if (!bystander || std::ranges::count(struck, bystander) > 0) continue;
    struck.push_back(bystander);
    bystander->TakeDamage(_prop->ExplosionDamage(), _prop->Creator(), _prop->Team());
  }
}

// Takes the first new victim that the query returns, which need not be the nearest. The projectile
// ends here even if none is found, so a chaining one never pierces.
void WeaponProjectileVM::ChainFrom(const Attackable& victim) {
  const Vec3 from = victim.GetTransform().Position();
  for (const auto& collider : Physics::OverlapSphere(from, _chainAttackDistance)) {
    if (!_prop->IsNewVictim(collider->GetComponent<Attackable>())) continue;
    // A victim's position is at its feet, where a shot would run along the ground and miss.
    LaunchChained({from.x, GetTransform().Position().y, from.z}, collider->GetTransform());
    break;
  }
  _prop->Destroy();
}

void WeaponProjectileVM::LaunchChained(Vec3 from, Transform& target) {
  const auto next = Instantiate<WeaponProjectileVM>(GetObject(), from, GetTransform().Rotation());
  next->ShowBody(true);  // A homing flight that has run its course has hidden this one's.
  const auto model = std::make_shared<WeaponProjectileModel>(_prop->Creator(), _prop->Team());
  next->Init(model);
  model->SetHitEnemies(_prop->HitEnemies());
  model->SetDamage(_prop->Damage());
  // The current hit is not yet counted off in this model, hence the 1. From a count of 3 the
  // copies get 2, 1 and 0, and the last is destroyed before it flies: three victims in all.
  model->SetPenetrationCount(_prop->PenetrationCount() - 1);
  if (!model->CanHit()) return;

  if (_bulletBehavior == BulletBehavior::Homing) {
    next->HomingFire(from, target, _prop->HomingSpeed(), _prop->LifeTime());
  } else {
    const Vec3 direction = Normalized(Flat(target.Position() - from));
    // The speed is read from this body, so the launch must precede Destroy(), whose wind-down
    // makes the body kinematic.
    next->Fire(direction * Length(_rigidbody->Velocity()), _prop->LifeTime());
  }
}

void WeaponProjectileVM::DestroyAfter(float seconds) {
  Timer::After(this, seconds, [this] { _prop->Destroy(); });
}

void WeaponProjectileVM::ShowBody(bool isShown) {
  if (_trail) _trail->SetEmitting(isShown);
  if (_hideAfterHitRoot) _hideAfterHitRoot->SetActive(isShown);
}

// Contacts are cut off first, since the object stays for kLingerTime and must not hit anyone in
// that time.
void WeaponProjectileVM::WindDown() {
  _hitEvent.Dispose();
  _rigidbody->SetKinematic(true);
  if (const auto collider = GetComponent<Collider>()) collider->SetEnabled(false);
  ShowBody(false);
  if (_hitParticle) PlayImpact(*_hitParticle);
  Destroy(GetObject(), kLingerTime);
}

}  // namespace Ravelin::InGame
