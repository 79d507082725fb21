/*
 * Plays the tweens and effects that show what happens to a nest: a pulse as enemies come out,
 * shakes, an egg's burst, and a container's doors and collapse. Init records the scale and
 * position at rest. The pulse, the burst and the shakes in place start from or return to these
 * values, so Init has to run before them.
 */
#include "InGame/Common/Spawner/SpawnerSkinBase.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Tween/Sequence.h"
#include "InGame/Character/Skin/Component/SkinEffect.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

namespace {

constexpr float kPulseTime = 0.1f;
constexpr float kDoorTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(AlienEggSkin);
REGISTER_COMPONENT(ContainerSkin);

void SpawnerSkinBase::Describe(Fields& fields) {
  fields.Required("_meshRoot", _meshRoot);
  fields("_spawnAnimationThrottle", _spawnAnimationThrottle);
  fields("_shakeDuration", _shakeDuration);
  fields("_shakeStrength", _shakeStrength);
  fields("_shakeVibrato", _shakeVibrato);
}

void SpawnerSkinBase::Init() {
  _originalScale = _meshRoot->LocalScale();
  _originalPosition = GetTransform().LocalPosition();
}

void SpawnerSkinBase::PlaySpawnAnimation() {
  // With a throttle of 0.1, calls at 5.00, 5.05 and 5.12 seconds give two pulses. The skipped call
  // leaves the stored time alone, so a steady stream of enemies cannot hold the pulse back for
  // good.
  if (Time::Now() - _lastSpawnAnimationTime < _spawnAnimationThrottle) return;
  _lastSpawnAnimationTime = Time::Now();
  // Both targets come from the scale at rest and not from the current one, so repeated pulses do
  // not add up.
  Sequence(this)
      .Append(Tween::Scale(_meshRoot, _originalScale * 1.1f, kPulseTime).SetEase(Ease::OutBack))
      .Append(Tween::Scale(_meshRoot, _originalScale, kPulseTime).SetEase(Ease::OutBack))
      .Play();
}

Tween SpawnerSkinBase::Shake(float duration) const {
  return Tween::ShakePosition(GetTransform(), duration,
                              {.strength = _shakeStrength, .vibrato = _shakeVibrato});
}

void SpawnerSkinBase::ShakeInPlace() {
  // A shake that was cut short may leave an offset behind, so the position is restored before the
  // new shake as well as after it.
  GetTransform().SetLocalPosition(_originalPosition);
  Shake(_shakeDuration).BindTo(this).OnComplete([this] {
    GetTransform().SetLocalPosition(_originalPosition);
  });
}

void AlienEggSkin::Describe(Fields& fields) {
  SpawnerSkinBase::Describe(fields);
  fields.Required("_skinEffect", _skinEffect);
  fields.Required("_explosionParticle", _explosionParticle);
}

void AlienEggSkin::Init() {
  SpawnerSkinBase::Init();
  _skinEffect->Init();
}

void AlienEggSkin::PlayDestroyAnimation() {
  _skinEffect->PlayDeathEffect();
  if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("egg_explosion");
  // The mesh is hidden only once it has swollen, in the same callback that starts the particles.
  Tween::Scale(_meshRoot, _originalScale * 1.5f, kPulseTime)
      .SetEase(Ease::OutElastic)
      .BindTo(this)
      .OnComplete([this] {
        _explosionParticle->Play();
        PlayInstantDestroyAnimation();
      });
}

void AlienEggSkin::PlayDamageAnimation() {
  _skinEffect->PlayDamageEffect();
  // A hit during a shake starts it over, rather than piling a second one on top.
  Tween::Kill(GetTransform());
  ShakeInPlace();
}

void ContainerSkin::Describe(Fields& fields) {
  SpawnerSkinBase::Describe(fields);
  fields.Required("_leftDoor", _leftDoor);
  fields.Required("_rightDoor", _rightDoor);
  fields("_openDoorAngle", _openDoorAngle);
  fields("_collapseDuration", _collapseDuration);
  fields("_collapseHeight", _collapseHeight);
}

void ContainerSkin::PlayBeginSpawnAnimation() {
  ShakeInPlace();
  // The opposite signs turn the doors in opposite directions, by default to -150 and 150 degrees.
  Tween::LocalRotate(_leftDoor, {0, -_openDoorAngle, 0}, kDoorTime).SetEase(Ease::OutBounce);
  Tween::LocalRotate(_rightDoor, {0, _openDoorAngle, 0}, kDoorTime).SetEase(Ease::OutBounce);
}

void ContainerSkin::PlayEndSpawnAnimation() {
  // Shake, sinking and tilt start together and share one duration. The position is not restored
  // afterwards, since the container has to stay down.
  Shake(_collapseDuration);
  Tween::LocalMoveY(GetTransform(), _collapseHeight, _collapseDuration).SetEase(Ease::InQuad);
  Tween::LocalRotate(GetTransform(), {45, 0, 45}, _collapseDuration).SetEase(Ease::InQuad);
}

}  // namespace Ravelin::InGame
