#pragma once

#include "InGame/Character/Ally/AllyModel.h"
#include "InGame/Common/Attackable.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class CharacterController;
class Collider;
class SplineFollower;
}  // namespace Engine

namespace Ravelin::InGame {

class AllySkinView;
class EnemyDetectorVM;
class HealthBar;
class ItemDropperVM;

/// A friendly foot soldier. It walks where it is sent, hurts what it touches, and dies of any
/// contact that its target survives.
class AllyVM final : public VM<AllyModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<AllyModel> model) override;
  /// The dead take no new state.
  void SetState(AllyStateType state) const;

  const Ref<Attackable>& GetAttackable() const { return _attackable; }
  const Ref<CharacterController>& GetCharacterController() const { return _characterController; }
  const Ref<SplineFollower>& GetSplineFollower() const { return _splineFollower; }

 private:
  void OnStart() override;
  /// So that being put somewhere else while hidden does not count as a stride.
  void OnEnable() override { _lastFramePosition.reset(); }
  void Bind() override;
  void SetEvent() override;
  void InitParts() const;
  void Step();
  void OnContact(Attackable& target) const;
  void OnEnemyHit(Attackable& target) const { Hit(target, _prop->EnemyHitDamage()); }
  void OnPropHit(Attackable& target) const { Hit(target, _prop->PropHitDamage()); }
  void Hit(Attackable& target, float damage) const;
  void OnDamageTaken(const Ref<SceneObject>& causer) const;
  void Chase(Transform& target) const;
  void OnDied(const Ref<SceneObject>& causer);

  Ref<Attackable> _attackable;
  Ref<SplineFollower> _splineFollower;
  Ref<CharacterController> _characterController;
  Ref<ItemDropperVM> _itemDropper;
  Ref<AllySkinView> _skin;
  Ref<SceneObject> _statesRoot;
  Ref<EnemyDetectorVM> _enemyDetector;
  Ref<Collider> _damageCollision;
  Ref<HealthBar> _healthBar;

  bool _shouldInitializeSelf = false;
  AllyStateType _initialStateType = AllyStateType::Idle;
  /// Templates keep this off, as allies have no state to chase with.
  bool _canChase = false;
  float _walkOffsetScale = 1;
  bool _shouldUseCustomParameter = false;
  float _customWalkSpeed = 1;
  float _customEnemyHitDamage = 1;

  std::optional<Vec3> _lastFramePosition;
};

}  // namespace Ravelin::InGame
