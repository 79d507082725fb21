#include "InGame/Character/Enemy/EnemyVM.h"

#include "Common/Messages.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Physics/TriggerEvents.h"
#include "Engine/Spline/SplineFollower.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Character/Rewards.h"
#include "InGame/Character/Skin/EnemySkinView.h"
#include "InGame/Common/Collectible/ItemDropperVM.h"
#include "InGame/Common/Detector/EnemyDetectorVM.h"
#include "InGame/Common/HealthBar/HealthBar.h"
#include "InGame/Common/Road/Road.h"
#include "InGame/Common/Spawner/ChildEnemySpawnerVM.h"
#include "InGame/Tutorial/TutorialManager.h"
#include "InGame/Tutorial/TutorialTaskAvoidEnemy.h"
#include "InGame/Weapon/WeaponVM.h"
#include "Shared/Service/PlayerStatusService.h"

namespace Ravelin::InGame {

namespace {

constexpr float kLeastHealth = 0.01f;

void WarnOfContact() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  if (!tutorial) return;
  if (const auto task = tutorial->GiveTask<TutorialTaskAvoidEnemy>()) task->Begin();
}

}  // namespace

REGISTER_COMPONENT(EnemyVM);

void EnemyVM::Describe(Fields& fields) {
  fields.Required("_attackable", _attackable);
  fields.Required("_splineFollower", _splineFollower);
  fields.Required("_characterController", _characterController);
  fields.Required("_itemDropper", _itemDropper);
  fields("_skin", _skin);
  fields.Required("_statesRoot", _statesRoot);
  fields.Required("_enemyDetector", _enemyDetector);
  fields.Required("_damageCollision", _damageCollision);
  fields.Required("_healthBar", _healthBar);
  fields.Required("_childEnemySpawner", _childEnemySpawner);
  fields("_bodySpacer", _bodySpacer);
  fields("_weapon", _weapon);
  fields("_shouldInitializeSelf", _shouldInitializeSelf);
  fields("_initialStateType", _initialStateType);
  fields("_canChase", _canChase);
  fields("_exp", _exp);
  fields("_walkOffsetScale", _walkOffsetScale);
  fields("_enemyId", _enemyId);
  fields("_shouldUseCustomParameter", _shouldUseCustomParameter);
  fields("_customWalkSpeed", _customWalkSpeed);
  fields("_customPlayerHitDamage", _customPlayerHitDamage);
  fields("_customPropHitDamage", _customPropHitDamage);
}

void EnemyVM::OnStart() {
  if (_shouldInitializeSelf && !_prop) Init(std::make_shared<EnemyModel>());
}

void EnemyVM::Init(std::shared_ptr<EnemyModel> model) {
  VM::Init(std::move(model));
  _prop->SetExp(_exp);
  _prop->SetWalkOffset(_walkOffsetScale * Random::Game().Range(-1.f, 1.f));
  _splineFollower->SetLane(_prop->WalkOffset());
  InitParts();
  _prop->StateMachine.Init(this, _prop, _initialStateType,
                           _statesRoot->GetComponentsInChildren<BaseEnemyState>());

  if (_shouldUseCustomParameter) {
    _prop->SetWalkSpeed(_customWalkSpeed);
    _prop->SetPlayerHitDamage(_customPlayerHitDamage);
    _prop->SetPropHitDamage(_customPropHitDamage);
  } else if (_enemyId >= 0) {
    _prop->LoadMasterData(_enemyId);
  }
  _initPosition = GetTransform().Position();
  if (_attackable->IsDied().Value()) OnDied(nullptr);
}

void EnemyVM::InitParts() {
  _itemDropper->Init(_prop->ItemDropper);
  _childEnemySpawner->Init(_prop->ChildEnemySpawner);
  _prop->EnemyDetector->SetTeam(_attackable->Team());
  _prop->EnemyDetector->SetBodyType(_attackable->BodyType());
  _enemyDetector->Init(_prop->EnemyDetector);
  _prop->SetCanChase(_canChase);
  if (_weapon) _weapon->Init(_prop->Weapon);
  InitAnimation();
}

void EnemyVM::InitAnimation() {
  if (_skin && !std::exchange(_isInitAnimation, true)) _skin->Init();
}

void EnemyVM::RefreshSkin() const {
  if (_skin) _skin->Refresh();
}

void EnemyVM::Bind() {
  _prop->GetRoad().Subscribe(this, [this](const Ref<Road>& road) {
    if (road) _splineFollower->SetSpline(road->SplineComputer());
  });
  _prop->WalkSpeed().Subscribe(this, [this](float speed) { _splineFollower->SetSpeed(speed); });
  _prop->CanChase().Subscribe(this, [this](bool canChase) {
    _enemyDetector->GetObject().SetActive(canChase);
    _prop->EnemyDetector->SetCanDetect(canChase);
  });
  _prop->OnKillRequested.Subscribe(this, [this] { _attackable->Kill(); });
  _prop->EnemyData().Subscribe(this, [this](const EnemyDTO* row) {
    if (!row || _attackable->IsDied().Value()) return;
    _attackable->SetMaxHealth(std::max(row->Health, kLeastHealth));
    _attackable->SetHealthWithScale(1);
  });
  _prop->OnReturnToInitPositionRequested.Subscribe(this, [this] { ReturnToInitPosition(); });
}

void EnemyVM::SetEvent() {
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
  if (!_skin) return;
  _skin->OnBodyVisible().Subscribe(
      this, [this](bool isVisible) { _healthBar->SetShouldPlayDamageEffect(isVisible); });
}

void EnemyVM::Step() {
  const Vec3 position = GetTransform().Position();
  const Vec3 moved = position - std::exchange(_lastFramePosition, position).value_or(position);
  if (_skin) _skin->SetVelocity(moved * Ratio(1, Time::Delta()));
  _prop->StateMachine.OnUpdate();
}

float EnemyVM::GetRoadPercentage() const { return _splineFollower->Percent(); }

void EnemyVM::ReturnToInitPosition() const {
  if (_prop->IsDefeated().Value()) return;
  SetState(EnemyStateType::Idle);
  TeleportTo(_initPosition);
  SetState(EnemyStateType::GoToRoad);
}

void EnemyVM::Remove() const {
  _attackable->SetHasForceField(true);
  _prop->MarkDefeated();
  Destroy(GetObject());
}

void EnemyVM::Attack(bool takeDamage) const {
  if (_skin) _skin->PlayAttackAnimation();
  const Ref<Transform> target = _prop->ChaseTarget().Value();
  const auto victim = takeDamage && target ? target->GetComponent<Attackable>() : nullptr;
  if (victim) victim->TakeDamage(_prop->PropHitDamage(), GetObject(), _attackable->Team());
}

void EnemyVM::EnableBodySpacer() const {
  if (_bodySpacer) _bodySpacer->GetObject().SetActive(true);
}

void EnemyVM::DisableBodySpacer() const {
  if (_bodySpacer) _bodySpacer->GetObject().SetActive(false);
}

void EnemyVM::OnContact(Attackable& target) const {
  if (_prop->IsDefeated().Value() || target.BodyType() == AttackableBodyType::None) return;
  if (!target.IsOnEnemyTeam(_attackable->Team()) || !target.CanTakeDamage(TeamType::None)) return;
  if (target.GetComponent<PlayerCharacterVM>()) WarnOfContact();
  const bool isProp = target.BodyType() == AttackableBodyType::Prop;
  target.TakeDamage(isProp ? _prop->PropHitDamage() : _prop->PlayerHitDamage(), nullptr,
                    TeamType::None);
  if (!target.IsDied().Value() && _prop->ShouldDieUponHit()) _attackable->Kill();
}

void EnemyVM::OnDamageTaken(const Ref<SceneObject>& causer) const {
  if (_attackable->IsDied().Value()) return;
  if (_skin) _skin->PlayDamageEffect(causer);
  const auto attacker = causer ? causer->GetComponent<Attackable>() : nullptr;
  if (attacker && attacker->BodyType() == AttackableBodyType::Humanoid)
    Chase(causer->GetTransform());
}

void EnemyVM::Chase(Transform& target) const {
  if (!_prop->CanChase().Value() || _prop->IsDefeated().Value()) return;
  SetState(EnemyStateType::Chase);
  // Only now, as leaving the attack on a gate clears the target.
  _prop->SetChaseTarget(target);
}

void EnemyVM::OnDied(const Ref<SceneObject>& causer) {
  _prop->FireDieEvent();
  const Callback<> onEffectEnd(this, [this] { OnDeathEffectEnd(); });
  if (_skin) _skin->PlayDeathEffect(causer, onEffectEnd);
  if (EarnsRewards(causer)) {
    if (!_prop->ShouldDropItemAfterDeathEffectEnd()) _itemDropper->Drop(causer);
    PlayerStatusService::I().AddExp(_prop->Exp());
  }
  _childEnemySpawner->Spawn();
  if (!_skin) onEffectEnd();
}

void EnemyVM::OnDeathEffectEnd() const {
  if (_prop->ShouldDropItemAfterDeathEffectEnd()) _itemDropper->Drop(nullptr);
  Destroy(GetObject());
}

}  // namespace Ravelin::InGame
