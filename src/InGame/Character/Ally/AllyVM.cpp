#include "InGame/Character/Ally/AllyVM.h"

#include "Common/Messages.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/TriggerEvents.h"
#include "Engine/Spline/SplineFollower.h"
#include "InGame/Character/Rewards.h"
#include "InGame/Character/Skin/AllySkinView.h"
#include "InGame/Common/Collectible/ItemDropperVM.h"
#include "InGame/Common/Detector/EnemyDetectorVM.h"
#include "InGame/Common/HealthBar/HealthBar.h"
#include "InGame/Common/Road/Road.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(AllyVM);

void AllyVM::Describe(Fields& fields) {
  fields.Required("_attackable", _attackable);
  fields.Required("_splineFollower", _splineFollower);
  fields.Required("_characterController", _characterController);
  fields.Required("_itemDropper", _itemDropper);
  fields.Required("_skin", _skin);
  fields.Required("_statesRoot", _statesRoot);
  fields.Required("_enemyDetector", _enemyDetector);
  fields.Required("_damageCollision", _damageCollision);
  fields.Required("_healthBar", _healthBar);
  fields("_shouldInitializeSelf", _shouldInitializeSelf);
  fields("_initialStateType", _initialStateType);
  fields("_canChase", _canChase);
  fields("_walkOffsetScale", _walkOffsetScale);
  fields("_shouldUseCustomParameter", _shouldUseCustomParameter);
  fields("_customWalkSpeed", _customWalkSpeed);
  fields("_customEnemyHitDamage", _customEnemyHitDamage);
}

void AllyVM::OnStart() {
  if (_shouldInitializeSelf && !_prop) Init(std::make_shared<AllyModel>());
}

void AllyVM::Init(std::shared_ptr<AllyModel> model) {
  VM::Init(std::move(model));
  _prop->SetWalkOffset(_walkOffsetScale * Random::Game().Range(-1.f, 1.f));
  _splineFollower->SetLane(_prop->WalkOffset());
  InitParts();
  _prop->StateMachine.Init(this, _prop, _initialStateType,
                           _statesRoot->GetComponentsInChildren<BaseAllyState>());
  if (_shouldUseCustomParameter) {
    _prop->SetWalkSpeed(_customWalkSpeed);
    _prop->SetDefaultWalkSpeed(_customWalkSpeed);
    _prop->SetEnemyHitDamage(_customEnemyHitDamage);
  }
  if (_attackable->IsDied().Value()) OnDied(nullptr);
}

void AllyVM::InitParts() const {
  _itemDropper->Init(_prop->ItemDropper);
  _prop->EnemyDetector->SetTeam(_attackable->Team());
  _prop->EnemyDetector->SetBodyType(_attackable->BodyType());
  _enemyDetector->Init(_prop->EnemyDetector);
  _prop->SetCanChase(_canChase);
  _skin->Init();
}

void AllyVM::SetState(AllyStateType state) const {
  if (!_attackable->IsDied().Value()) _prop->StateMachine.ChangeState(state);
}

void AllyVM::Bind() {
  _prop->GetRoad().Subscribe(this, [this](const Ref<Road>& road) {
    if (road) _splineFollower->SetSpline(road->SplineComputer());
  });
  _prop->WalkSpeed().Subscribe(this, [this](float speed) { _splineFollower->SetSpeed(speed); });
  _prop->CanChase().Subscribe(
      this, [this](bool canChase) { _prop->EnemyDetector->SetCanDetect(canChase); });
}

void AllyVM::SetEvent() {
  _attackable->OnDamageTaken.Subscribe(this, [this](const auto& causer) { OnDamageTaken(causer); });
  _attackable->Health().Subscribe(this,
                                  [this] { _healthBar->SetProgress(_attackable->HealthRate()); });
  _attackable->OnDied.Subscribe(this, [this](const auto& causer) { OnDied(causer); });
  OnTriggerEnter(_damageCollision->GetObject()).Subscribe(this, [this](const Ref<Collider>& other) {
    if (const auto target = other->GetComponent<Attackable>()) OnContact(*target);
  });
  EveryFrame([this] { Step(); });
  _prop->EnemyDetector->BestEnemy().Subscribe(this, [this](const Ref<Attackable>& seen) {
    if (seen && !_prop->ChaseTarget().Value()) Chase(seen->GetTransform());
  });
  Bus::Receive<PauseMovingRequest>().Subscribe(this, [this] { _prop->SetCanMove(false); });
  Bus::Receive<ResumeMovingRequest>().Subscribe(this, [this] { _prop->SetCanMove(true); });
}

void AllyVM::Step() {
  const Vec3 position = GetTransform().Position();
  const Vec3 moved = position - std::exchange(_lastFramePosition, position).value_or(position);
  _skin->SetVelocity(moved * Ratio(1, Time::Delta()));
  _prop->StateMachine.OnUpdate();
}

void AllyVM::OnContact(Attackable& target) const {
  if (_attackable->IsDied().Value() || !target.IsOnEnemyTeam(_attackable->Team())) return;
  if (target.BodyType() == AttackableBodyType::Humanoid) OnEnemyHit(target);
  if (target.BodyType() == AttackableBodyType::Prop) OnPropHit(target);
}

void AllyVM::Hit(Attackable& target, float damage) const {
  if (!target.CanTakeDamage(TeamType::None)) return;
  target.TakeDamage(damage, nullptr, TeamType::None);
  if (!target.IsDied().Value()) _attackable->Kill();
}

void AllyVM::OnDamageTaken(const Ref<SceneObject>& causer) const {
  if (_attackable->IsDied().Value()) return;
  _skin->PlayDamageEffect(causer);
  const auto attacker = causer ? causer->GetComponent<Attackable>() : nullptr;
  if (attacker && attacker->BodyType() == AttackableBodyType::Humanoid) {
    Chase(causer->GetTransform());
  }
}

void AllyVM::Chase(Transform& target) const {
  if (!_prop->CanChase().Value()) return;
  _prop->SetChaseTarget(target);
  SetState(AllyStateType::Chase);
}

void AllyVM::OnDied(const Ref<SceneObject>& causer) {
  _prop->FireDieEvent();
  _skin->PlayDeathEffect(causer, {this, [this] { Destroy(GetObject()); }});
  if (EarnsRewards(causer)) _itemDropper->Drop(causer);
}

}  // namespace Ravelin::InGame
