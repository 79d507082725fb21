#pragma once

#include "Shared/Prelude.h"

namespace Engine {
class ParticleSystem;
class Tween;
}  // namespace Engine

namespace Ravelin::InGame {

class SkinEffect;

/// The look of a nest. It pulses for each enemy that comes out.
class SpawnerSkinBase : public Component {
 public:
  void Describe(Fields& fields) override;
  virtual void Init();
  virtual void PlaySpawnAnimation();
  virtual void PlayDestroyAnimation() {}
  virtual void PlayInstantDestroyAnimation() {}
  virtual void PlayDamageAnimation() {}
  virtual void PlayBeginSpawnAnimation() {}
  virtual void PlayEndSpawnAnimation() {}

 protected:
  Tween Shake(float duration) const;
  /// A short shake that starts and ends where the skin stood at first.
  void ShakeInPlace();

  Ref<Transform> _meshRoot;
  Vec3 _originalScale{1};
  Vec3 _originalPosition{};

 private:
  float _spawnAnimationThrottle = 0.1f;
  float _shakeDuration = 0.25f;
  float _shakeStrength = 0.5f;
  int _shakeVibrato = 50;
  double _lastSpawnAnimationTime = 0;
};

/// An egg that flinches when it is hit and bursts when it is destroyed.
class AlienEggSkin final : public SpawnerSkinBase {
 public:
  void Describe(Fields& fields) override;
  void Init() override;
  void PlayDestroyAnimation() override;
  void PlayInstantDestroyAnimation() override { _meshRoot->GetObject().SetActive(false); }
  void PlayDamageAnimation() override;

 private:
  Ref<SkinEffect> _skinEffect;
  Ref<ParticleSystem> _explosionParticle;
};

/// A container whose doors fly open, and which sinks after its last wave.
class ContainerSkin final : public SpawnerSkinBase {
 public:
  void Describe(Fields& fields) override;
  void PlayBeginSpawnAnimation() override;
  void PlayEndSpawnAnimation() override;

 private:
  Ref<Transform> _leftDoor;
  Ref<Transform> _rightDoor;
  float _openDoorAngle = 150;
  float _collapseDuration = 1;
  float _collapseHeight = -4;
};

}  // namespace Ravelin::InGame
