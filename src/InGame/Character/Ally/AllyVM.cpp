/*
 * Joins an ally's model, skin and states to its body in the scene. Init readies the skin and the
 * states before it deals with an ally that is already dead; contacts are sorted by the target's
 * body type and end in Hit, and death leads through the skin's effect to the destruction of the
 * object.
 */
#include "InGame/Character/Ally/AllyVM.h"

#include "InGame/Character/Rewards.h"
#include "InGame/Character/Skin/AllySkinView.h"
#include "InGame/Common/Collectible/ItemDropperVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(AllyVM);

void AllyVM::Describe(Fields& fields) {
  WalkerVM::Describe(fields);
  fields.Required("_skin", _skin);
  fields("_initialStateType", _initialStateType);
  fields("_customEnemyHitDamage", _customEnemyHitDamage);
}

void AllyVM::Init(std::shared_ptr<AllyModel> model) {
  WalkerVM::Init(std::move(model));
  _skin->Init();
  _prop->StateMachine.Init(this, _prop, _initialStateType,
                           _statesRoot->GetComponentsInChildren<BaseAllyState>());
  if (_shouldUseCustomParameter) {
    _prop->SetWalkSpeed(_customWalkSpeed);
    // Both speeds are set, as walking to a point overwrites the first with a value drawn around
    // the second.
    _prop->SetDefaultWalkSpeed(_customWalkSpeed);
    _prop->SetEnemyHitDamage(_customEnemyHitDamage);
  }
  _initPosition = GetTransform().Position();
  // Comes last, as OnDied needs the state machine and the skin to be set up.
  if (_attackable->IsDied().Value()) OnDied(nullptr);
}

void AllyVM::SetState(AllyStateType state) const {
  if (!_attackable->IsDied().Value()) _prop->StateMachine.ChangeState(state);
}

void AllyVM::OnContact(Attackable& target) const {
  if (_attackable->IsDied().Value() || !target.IsOnEnemyTeam(_attackable->Team())) return;
  if (target.BodyType() == AttackableBodyType::Humanoid) OnEnemyHit(target);
  if (target.BodyType() == AttackableBodyType::Prop) OnPropHit(target);
}

void AllyVM::Hit(Attackable& target, float damage) const {
  // Returning here also skips the kill below, so a target that cannot be damaged costs the ally
  // nothing.
  if (!target.CanTakeDamage(TeamType::None)) return;
  target.TakeDamage(damage, nullptr, TeamType::None);
  if (!target.IsDied().Value()) _attackable->Kill();
}

void AllyVM::Chase(Transform& target) const {
  if (!_prop->CanChase().Value()) return;
  _prop->SetChaseTarget(target);
  SetState(AllyStateType::Chase);
}

void AllyVM::OnDied(const Ref<SceneObject>& causer) {
  // The None state comes first because it shields the body, which stays in the scene until the
  // death effect calls back.
  _prop->FireDieEvent();
  _skin->PlayDeathEffect(causer, {this, [this] { Destroy(GetObject()); }});
  if (EarnsRewards(causer)) _itemDropper->Drop(causer);
}

}  // namespace Ravelin::InGame
