/*
 * Declares the link between the player's model, its scene parts and whoever controls it.
 * Controllers only store input in the model, and the private frame step turns that input into
 * movement and facing. Init must come before the other work, since the step, the event handlers
 * and Teleport use the model without checking for it.
 */
#pragma once

#include <vector>

#include "InGame/Character/Player/PlayerCharacterModel.h"
#include "InGame/Controller/IControllable.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class AudioClip;
class AudioSource;
class CharacterController;
}  // namespace Engine

namespace Ravelin::InGame {

class CharacterCameraVM;
class CollectibleIndicatorManager;
class EnemyDetectorVM;
class HealthBar;
class ItemCollector;
class PlayerSkinView;
class WeaponManagerVM;

/// The survivor. It walks where it is steered, turns to the best target, fires once it faces it,
/// heals slowly and picks up loot.
class PlayerCharacterVM final : public VM<PlayerCharacterModel>, public IControllable {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<PlayerCharacterModel> model) override;

  SceneObject& gameObject() const override { return GetObject(); }
  Transform& transform() const override { return GetTransform(); }
  void OnPossessed() override;
  void OnUnPossessed() override;
  void OnMoveInput(Vec3 inputAxis, Vec3 relativeInputAxis) override;
  void OnLookInput(Vec3 inputAxis, Vec3 relativeInputAxis) override;

  /// The camera jumps along.
  void Teleport(Vec3 position, Quat rotation);
  void SetAnimatorOverrideController(Resource<AnimatorController> controller) const;
  const Ref<Attackable>& GetAttackable() const { return _attackable; }
  const Ref<EnemyDetectorVM>& EnemyDetector() const { return _enemyDetector; }

 private:
  void InitWeapon();
  void Bind() override;
  void SetEvent() override;
  void FollowServices();
  // Gates the frame step, the healing and the target updates.
  bool IsAlive() const { return !_attackable->IsDied().Value(); }

  void Step();
  void FaceMovement();
  void FaceTarget(Vec3 target);
  void OnTargetUpdate(const Ref<Attackable>& target);
  void StopShooting();
  void OnDamageTaken(const Ref<SceneObject>& causer);
  void OnDied();
  void OnRevived();
  void OnCollect();

  Ref<CharacterCameraVM> _camera;
  Ref<CharacterController> _characterController;
  // Facing is applied to this transform, while Teleport rotates the object itself.
  Ref<Transform> _skinRoot;
  Ref<Attackable> _attackable;
  Ref<EnemyDetectorVM> _enemyDetector;
  Ref<Transform> _cameraRoot;
  Ref<HealthBar> _healthBar;
  Ref<ItemCollector> _itemCollector;
  Ref<WeaponManagerVM> _weaponManager;
  Ref<AudioSource> _coinAudioSource;
  Ref<CollectibleIndicatorManager> _collectibleIndicatorManager;
  // Not a required field, unlike most parts above.
  Ref<PlayerSkinView> _skin;
  float _healPerSecond = 1;
  // Seconds between two heals; it changes how finely the healing is spread, not how much is healed
  // in a second.
  float _healInterval = 0.25f;
  // When false, the model's own starting speed stands until the player's status supplies one.
  bool _useCustomWalkSpeedInstead = true;
  float _walkSpeed = 200;
  std::vector<Resource<AudioClip>> _coinSounds;

  // Empty until the first pick-up.
  std::optional<double> _lastCollectTime;
};

}  // namespace Ravelin::InGame
