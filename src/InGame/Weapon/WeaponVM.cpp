/*
 * Fires shots for as long as the model's flag is set. A fixed step checks the flag and the time of
 * the next shot, then starts Shoot(), which announces the shot, waits out the fire delay, plays
 * sound and particles and calls Fire(). Fire() creates a projectile, fills its model from the
 * weapon's and launches it.
 */
#include "InGame/Weapon/WeaponVM.h"

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Effects/ParticleSystem.h"
#include "InGame/Weapon/WeaponProjectileVM.h"
#include "Shared/Utility/AdvancedSound.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(WeaponVM);

void WeaponVM::Describe(Fields& fields) {
  fields("_fireAudioSource", _fireAudioSource);
  fields("_loopFireAudioSource", _loopFireAudioSource);
  fields("_fireParticle", _fireParticle);
  fields("_fireSoundType", _fireSoundType);
  fields("_fireSounds", _fireSounds);
  fields("_loopFireSounds", _loopFireSounds);
  fields("_projectilePrefab", _projectilePrefab);
  fields("_shouldUseCustomParameter", _shouldUseCustomParameter);
  fields("_fireRate", _fireRate);
  fields("_bulletsPerShot", _bulletsPerShot);
  fields("_isAccuracyUniformed", _isAccuracyUniformed);
  fields("_projectileSpeed", _projectileSpeed);
  fields("_projectileDamage", _projectileDamage);
  fields("_accuracy", _accuracy);
  fields("_projectileDistance", _projectileDistance);
  fields("_fireDelay", _fireDelay);
}

void WeaponVM::Init(std::shared_ptr<WeaponModel> model) {
  // Applied once, here; what the owner sets on the model afterwards wins.
  if (_shouldUseCustomParameter) ApplyTemplateValues(*model);
  VM::Init(std::move(model));
}

// Explosion damage, penetration, damage reduction and chain distance are not touched and stay the
// owner's.
void WeaponVM::ApplyTemplateValues(WeaponModel& model) const {
  model.SetFireRate(_fireRate);
  model.SetAccuracy(_accuracy);
  model.SetProjectileSpeed(_projectileSpeed);
  model.SetProjectileDamage(_projectileDamage);
  model.SetBulletsPerShot(_bulletsPerShot);
  model.SetIsAccuracyUniformed(_isAccuracyUniformed);
  model.SetProjectileDistance(_projectileDistance);
  model.SetProjectilePrefab(_projectilePrefab);
  model.SetFireDelay(_fireDelay);
}

void WeaponVM::Bind() {
  // A new rate drops the wait left from the old one: after a shot at 0.5 a second, a change need
  // not sit out the 2 seconds.
  _prop->FireRate().Subscribe(this, [this] { _readyTime = 0; });
  _prop->IsFiring().Subscribe(this, [this](bool isFiring) {
    if (isFiring) {
      _isFirstFire = true;
    } else if (_fireSoundType == FireSoundType::Loop && _loopFireAudioSource) {
      _loopFireAudioSource->Stop();
    }
  });
  EveryFixedStep([this] { ShootIfDue(); });
}

void WeaponVM::ShootIfDue() {
  // The tolerance keeps rounding from pushing a shot that is due now to the next step.
  if (!_prop->IsFiring().Value() || Time::Now() + Time::kTolerance < _readyTime) return;
  const float rate = _prop->FireRate().Value();
  // Guards the division below. The ready time stays as it is, so firing begins as soon as the
  // values are positive.
  if (rate <= 0 || _prop->BulletsPerShot() <= 0 || _prop->ProjectileSpeed() <= 0) return;
  // Set before the delay runs, so the delay shifts shots without spacing them out: at 2 a second
  // with a delay of 0.3, shots announced at 0 and 0.5 leave at 0.3 and 0.8.
  _readyTime = Time::Now() + 1 / rate;
  Run(Shoot());
}

Task WeaponVM::Shoot() {
  IsAboutToFire.Emit();
  // A shot already announced still leaves if firing stops during this wait.
  if (_prop->FireDelay() > 0) co_await Delay(_prop->FireDelay());
  PlayFireSound();
  if (_fireParticle) _fireParticle->Play();
  for (int i = 0; i < _bulletsPerShot; ++i) {
    Fire(i);
  }
  _isFirstFire = false;
}

void WeaponVM::PlayFireSound() const {
  const bool isLoop = _fireSoundType == FireSoundType::Loop;
  if (isLoop && !_isFirstFire) return;
  AdvancedSound::PlayRandomSound(_fireAudioSource, _fireSounds, /*isLoop=*/false);
  // Firing may have stopped during the delay, and the loop would then start after the stop that
  // should have ended it.
  if (isLoop && _prop->IsFiring().Value()) {
    AdvancedSound::PlayRandomSound(_loopFireAudioSource, _loopFireSounds, /*isLoop=*/true);
  }
}

void WeaponVM::Fire(int bulletIndex) {
  const Transform& muzzle = GetTransform();
  const auto projectile = Instantiate<WeaponProjectileVM>(_prop->ProjectilePrefab(),
                                                          muzzle.Position(), muzzle.Rotation());
  if (!projectile) return;

  const auto model = std::make_shared<WeaponProjectileModel>(_prop->GetOwner(), _prop->Team());
  // Must precede the setters below, because it fills the model with the projectile template's
  // values.
  projectile->Init(model);
  // A shot of 25 with 5 bullets gives each 5.
  model->SetDamage(Ratio(_prop->ProjectileDamage(), _prop->BulletsPerShot()));
  if (const auto count = _prop->PenetrationCount()) model->SetPenetrationCount(*count);
  if (const auto rate = _prop->DamageReductionRate()) model->SetDamageReductionRate(*rate);
  if (_prop->ExplosionDamage() >= 0) {
    model->SetExplosionDamage(Ratio(_prop->ExplosionDamage(), _prop->BulletsPerShot()));
  }

  const float lifeTime = _prop->ProjectileLifeTime();
  // Without a target a homing projectile flies straight as well.
  if (projectile->GetBulletBehavior() == BulletBehavior::Homing && _prop->Target()) {
    projectile->HomingFire(muzzle.Position(), _prop->Target()->GetTransform(),
                           _prop->ProjectileSpeed(), lifeTime);
  } else {
    // With an accuracy of 10 and 5 bullets, an even spread gives yaws of -5, -3, -1, 1 and 3
    // degrees.
    projectile->Fire(_prop->GetProjectileVelocity(muzzle, bulletIndex), lifeTime);
  }
  OnFire.Emit(projectile);
}

}  // namespace Ravelin::InGame
