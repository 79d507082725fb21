#pragma once

#include <vector>

#include "InGame/Weapon/WeaponModel.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

class WeaponProjectileVM;

enum class FireSoundType { Single, Loop };

/// Turns a firing flag into projectiles, for the player, the drone, turrets and enemies alike.
class WeaponVM final : public VM<WeaponModel> {
 public:
  void Describe(Fields& fields) override;
  /// With `_shouldUseCustomParameter` the template's values replace those of the model.
  void Init(std::shared_ptr<WeaponModel> model) override;

  /// Launches one projectile of a shot.
  void Fire(int bulletIndex);

  /// For every projectile.
  Subject<Ref<WeaponProjectileVM>> OnFire;
  /// For every shot, before the fire delay.
  Subject<> IsAboutToFire;

 private:
  void Bind() override;
  void ApplyTemplateValues(WeaponModel& model) const;
  void ShootIfDue();
  Task Shoot();
  void PlayFireSound() const;

  Ref<AudioSource> _fireAudioSource;
  Ref<AudioSource> _loopFireAudioSource;
  Ref<ParticleSystem> _fireParticle;
  FireSoundType _fireSoundType = FireSoundType::Single;
  std::vector<Resource<AudioClip>> _fireSounds;
  std::vector<Resource<AudioClip>> _loopFireSounds;
  Template _projectilePrefab;
  bool _shouldUseCustomParameter = true;
  float _fireRate = 1;
  int _bulletsPerShot = 1;
  bool _isAccuracyUniformed = true;
  float _projectileSpeed = 1;
  float _projectileDamage = 25;
  float _accuracy = 10;
  float _projectileDistance = 10;
  float _fireDelay = 0;

  /// The game time from which the next shot may leave.
  double _readyTime = 0;
  bool _isFirstFire = true;
};

}  // namespace Ravelin::InGame
