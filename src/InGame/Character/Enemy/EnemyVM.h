#pragma once

#include "InGame/Character/Enemy/EnemyModel.h"
#include "InGame/Character/WalkerVM.h"

namespace Ravelin::InGame {

class ChildEnemySpawnerVM;
class EnemySkinView;
class WeaponVM;

/// An enemy: it ties the model to the body, hurts what it touches, and pays out when it is killed.
class EnemyVM final : public WalkerVM<EnemyModel, EnemySkinView> {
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

  const Ref<EnemySkinView>& Skin() const { return _skin; }
  const Ref<WeaponVM>& GetWeapon() const { return _weapon; }

 private:
  void Bind() override;
  void SetEvent() override;
  void OnContact(Attackable& target) const override;
  void Chase(Transform& target) const override;
  void OnDied(const Ref<SceneObject>& causer) override;
  void OnDeathEffectEnd() const;

  Ref<ChildEnemySpawnerVM> _childEnemySpawner;
  Ref<Collider> _bodySpacer;
  Ref<WeaponVM> _weapon;

  EnemyStateType _initialStateType = EnemyStateType::Idle;
  int _exp = 1;
  int _enemyId = -1;
  float _customPlayerHitDamage = 1;
  float _customPropHitDamage = 1;

  bool _isInitAnimation = false;
  Vec3 _initPosition;
};

}  // namespace Ravelin::InGame
