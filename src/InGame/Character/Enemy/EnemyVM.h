#pragma once

#include "InGame/Character/Enemy/EnemyModel.h"
#include "InGame/Common/Attackable.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class CharacterController;
class Collider;
class SplineFollower;
}  // namespace Engine

namespace Ravelin::InGame {

class ChildEnemySpawnerVM;
class EnemyDetectorVM;
class EnemySkinView;
class HealthBar;
class ItemDropperVM;
class WeaponVM;

/// An enemy: it ties the model to the body, hurts what it touches, and pays out when it is killed.
class EnemyVM final : public VM<EnemyModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<EnemyModel> model) override;
  /// Brings the skin to life; also for an enemy that has no model yet. Only the first call counts.
  void InitAnimation();
  void RefreshSkin() const;

  void SetState(EnemyStateType state) const { _prop->SetState(state); }
  EnemyStateType GetState() const {
    return _prop ? _prop->StateMachine.CurrentType() : EnemyStateType::None;
  }
  /// 0 at the road's start and 1 at its end.
  float GetRoadPercentage() const;
  bool IsBoss() const { return _prop && _prop->IsBoss(); }

  void TeleportTo(Vec3 position) const { GetTransform().SetPosition(position); }
  void SetTargetWalkPosition(Vec3 position) const { _prop->SetTargetWalkPosition(position); }
  void ReturnToInitPosition() const;
  /// Takes it off the field as defeated, with no death and no reward.
  void Remove() const;
  /// Strikes at the chase target.
  void Attack(bool takeDamage) const;
  void EnableBodySpacer() const;
  void DisableBodySpacer() const;

  const Ref<Attackable>& GetAttackable() const { return _attackable; }
  const Ref<EnemySkinView>& Skin() const { return _skin; }
  const Ref<WeaponVM>& GetWeapon() const { return _weapon; }
  const Ref<CharacterController>& GetCharacterController() const { return _characterController; }
  const Ref<SplineFollower>& GetSplineFollower() const { return _splineFollower; }

 private:
  void OnStart() override;
  void Bind() override;
  void SetEvent() override;
  void InitParts();
  void Step();
  void OnContact(Attackable& target) const;
  void OnDamageTaken(const Ref<SceneObject>& causer) const;
  void Chase(Transform& target) const;
  void OnDied(const Ref<SceneObject>& causer);
  void OnDeathEffectEnd() const;

  Ref<Attackable> _attackable;
  Ref<SplineFollower> _splineFollower;
  Ref<CharacterController> _characterController;
  Ref<ItemDropperVM> _itemDropper;
  Ref<EnemySkinView> _skin;
  Ref<SceneObject> _statesRoot;
  Ref<EnemyDetectorVM> _enemyDetector;
  Ref<Collider> _damageCollision;
  Ref<HealthBar> _healthBar;
  Ref<ChildEnemySpawnerVM> _childEnemySpawner;
  Ref<Collider> _bodySpacer;
  Ref<WeaponVM> _weapon;

  bool _shouldInitializeSelf = false;
  EnemyStateType _initialStateType = EnemyStateType::Idle;
  bool _canChase = false;
  int _exp = 1;
  float _walkOffsetScale = 1;
  int _enemyId = -1;
  bool _shouldUseCustomParameter = false;
  float _customWalkSpeed = 1;
  float _customPlayerHitDamage = 1;
  float _customPropHitDamage = 1;

  std::optional<Vec3> _lastFramePosition;
  bool _isInitAnimation = false;
  Vec3 _initPosition;
};

}  // namespace Ravelin::InGame
