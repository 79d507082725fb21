/*
 * Runs an enemy in the scene. Init sets up the skin, weapon, child spawner and states and then
 * gives the model its numbers, while Bind turns the model's requests into actions on the body.
 * Contacts and attacks deal damage; death stops the states, plays the effect, hands out rewards
 * and spawns children, and the object is destroyed once the effect is over. The skin is optional
 * throughout, and the defeated flag keeps a dead enemy from hurting by contact or starting a
 * chase.
 */
#include "InGame/Character/Enemy/EnemyVM.h"

#include "Engine/Physics/CharacterController.h"
#include "Engine/Spline/SplineFollower.h"
#include "InGame/Character/Player/PlayerCharacterVM.h"
#include "InGame/Character/Rewards.h"
#include "InGame/Character/Skin/EnemySkinView.h"
#include "InGame/Common/Collectible/ItemDropperVM.h"
#include "InGame/Common/Detector/EnemyDetectorVM.h"
#include "InGame/Common/HealthBar/HealthBar.h"
#include "InGame/Common/Spawner/ChildEnemySpawnerVM.h"
#include "InGame/Tutorial/TutorialManager.h"
#include "InGame/Tutorial/TutorialTaskAvoidEnemy.h"
#include "InGame/Weapon/WeaponVM.h"
#include "Shared/Service/PlayerStatusService.h"

namespace Ravelin::InGame {

namespace {

// Keeps a row whose health is zero or less from setting such a maximum.
constexpr float kLeastHealth = 0.01f;

void WarnOfContact() {
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  if (!tutorial) return;
  if (const auto task = tutorial->GiveTask<TutorialTaskAvoidEnemy>()) task->Begin();
}

}  // namespace

REGISTER_COMPONENT(EnemyVM);

void EnemyVM::Describe(Fields& fields) {
  WalkerVM::Describe(fields);
  fields("_skin", _skin);
  fields.Required("_childEnemySpawner", _childEnemySpawner);
  fields("_bodySpacer", _bodySpacer);
  fields("_weapon", _weapon);
  fields("_initialStateType", _initialStateType);
  fields("_exp", _exp);
  fields("_enemyId", _enemyId);
  fields("_customPlayerHitDamage", _customPlayerHitDamage);
  fields("_customPropHitDamage", _customPropHitDamage);
}

void EnemyVM::Init(std::shared_ptr<EnemyModel> model) {
  WalkerVM::Init(std::move(model));
  // Set before the row is loaded, whose experience replaces it. With custom parameters, or without
  // a row, this value stays.
  _prop->SetExp(_exp);
  _childEnemySpawner->Init(_prop->ChildEnemySpawner);
  if (_weapon) _weapon->Init(_prop->Weapon);
  InitAnimation();
  _prop->StateMachine.Init(this, _prop, _initialStateType,
                           _statesRoot->GetComponentsInChildren<BaseEnemyState>());

  // Custom numbers win over the id. Otherwise an id of 0 or more loads its row, and a negative one
  // leaves the model's numbers alone.
  if (_shouldUseCustomParameter) {
    _prop->SetWalkSpeed(_customWalkSpeed);
    _prop->SetPlayerHitDamage(_customPlayerHitDamage);
    _prop->SetPropHitDamage(_customPropHitDamage);
  } else if (_enemyId >= 0) {
    _prop->LoadMasterData(_enemyId);
  }
  _initPosition = GetTransform().Position();
  // Comes last, as OnDied uses the states, the spawner and the experience set above.
  if (_attackable->IsDied().Value()) OnDied(nullptr);
}

void EnemyVM::InitAnimation() {
  // The flag is set only when there is a skin, and from then on further calls do not initialise it
  // again.
  if (_skin && !std::exchange(_isInitAnimation, true)) _skin->Init();
}

void EnemyVM::RefreshSkin() const {
  if (_skin) _skin->Refresh();
}

void EnemyVM::Bind() {
  _prop->CanChase().Subscribe(
      this, [this](bool canChase) { _enemyDetector->GetObject().SetActive(canChase); });
  WalkerVM::Bind();
  _prop->OnKillRequested.Subscribe(this, [this] { _attackable->Kill(); });
  _prop->EnemyData().Subscribe(this, [this](const EnemyDTO* row) {
    // There may be no row yet, and a dead enemy must not have its health filled again.
    if (!row || _attackable->IsDied().Value()) return;
    _attackable->SetMaxHealth(std::max(row->Health, kLeastHealth));
    _attackable->SetHealthWithScale(1);
  });
  _prop->OnReturnToInitPositionRequested.Subscribe(this, [this] { ReturnToInitPosition(); });
}

void EnemyVM::SetEvent() {
  WalkerVM::SetEvent();
  if (!_skin) return;
  _skin->OnBodyVisible().Subscribe(
      this, [this](bool isVisible) { _healthBar->SetShouldPlayDamageEffect(isVisible); });
}

float EnemyVM::GetRoadPercentage() const { return _splineFollower->Percent(); }

void EnemyVM::ReturnToInitPosition() const {
  if (_prop->IsDefeated().Value()) return;
  // Idle ends the current state before the jump, so that it is not left working from the old
  // place. GoToRoad then starts from the initial position.
  SetState(EnemyStateType::Idle);
  TeleportTo(_initPosition);
  SetState(EnemyStateType::GoToRoad);
}

void EnemyVM::Remove() const {
  // This end does not go through OnDied, so no loot, experience or children come of it here. The
  // defeated flag is still set for those who count enemies, and the shield covers the time until
  // the object is gone.
  _attackable->SetHasForceField(true);
  _prop->MarkDefeated();
  Destroy(GetObject());
}

void EnemyVM::Attack(bool takeDamage) const {
  if (_skin) _skin->PlayAttackAnimation();
  const Ref<Transform> target = _prop->ChaseTarget().Value();
  // Stays null when the attack is only for show, the target is gone or it has no Attackable. The
  // animation plays all the same.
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
  // The body may still touch things while its death effect plays, hence the check for defeat.
  if (_prop->IsDefeated().Value() || target.BodyType() == AttackableBodyType::None) return;
  if (!target.IsOnEnemyTeam(_attackable->Team()) || !target.CanTakeDamage(TeamType::None)) return;
  if (target.GetComponent<PlayerCharacterVM>()) WarnOfContact();
  const bool isProp = target.BodyType() == AttackableBodyType::Prop;
  // Whatever is not a prop takes the player damage, be it a player or not. No causer is passed,
  // and the team is None, as in the check above.
  target.TakeDamage(isProp ? _prop->PropHitDamage() : _prop->PlayerHitDamage(), nullptr,
                    TeamType::None);
  // By default a target that survives costs the enemy its life; SetIsBoss turns that off, so a
  // boss can touch the same target again.
  if (!target.IsDied().Value() && _prop->ShouldDieUponHit()) _attackable->Kill();
}

void EnemyVM::Chase(Transform& target) const {
  if (!_prop->CanChase().Value() || _prop->IsDefeated().Value()) return;
  SetState(EnemyStateType::Chase);
  // Only now, as leaving the attack on a gate clears the target.
  _prop->SetChaseTarget(target);
}

void EnemyVM::OnDied(const Ref<SceneObject>& causer) {
  // Must come first: it puts the enemy in None and marks it defeated, so that nothing set off
  // below can give it a new state through SetState.
  _prop->FireDieEvent();
  const Callback<> onEffectEnd(this, [this] { OnDeathEffectEnd(); });
  if (_skin) _skin->PlayDeathEffect(causer, onEffectEnd);
  if (EarnsRewards(causer)) {
    // A drop that has to wait is left to OnDeathEffectEnd, which tests the same flag, so the loot
    // does not fall twice.
    if (!_prop->ShouldDropItemAfterDeathEffectEnd()) _itemDropper->Drop(causer);
    PlayerStatusService::I().AddExp(_prop->Exp());
  }
  _childEnemySpawner->Spawn();
  // Without a skin no effect will call back, so the end is reached at once. It stands last because
  // it destroys the object, after the rewards and the children have been dealt with.
  if (!_skin) onEffectEnd();
}

void EnemyVM::OnDeathEffectEnd() const {
  if (_prop->ShouldDropItemAfterDeathEffectEnd()) _itemDropper->Drop(nullptr);
  Destroy(GetObject());
}

}  // namespace Ravelin::InGame
