#pragma once

#include "InGame/Character/Ally/AllyModel.h"
#include "InGame/Character/WalkerVM.h"

namespace Ravelin::InGame {

class AllySkinView;

/// A friendly foot soldier. It walks where it is sent, hurts what it touches, and dies of any
/// contact that its target survives. Templates keep `_canChase` off, as it has no state to chase
/// with.
class AllyVM final : public WalkerVM<AllyModel, AllySkinView> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<AllyModel> model) override;
  /// The dead take no new state.
  void SetState(AllyStateType state) const;

 private:
  /// So that being put somewhere else while hidden does not count as a stride.
  void OnEnable() override { _lastFramePosition.reset(); }
  void OnContact(Attackable& target) const override;
  void OnEnemyHit(Attackable& target) const { Hit(target, _prop->EnemyHitDamage()); }
  void OnPropHit(Attackable& target) const { Hit(target, _prop->PropHitDamage()); }
  void Hit(Attackable& target, float damage) const;
  void Chase(Transform& target) const override;
  void OnDied(const Ref<SceneObject>& causer) override;

  AllyStateType _initialStateType = AllyStateType::Idle;
  float _customEnemyHitDamage = 1;
  /// Where it stood when it was set up.
  Vec3 _initPosition;
};

}  // namespace Ravelin::InGame
