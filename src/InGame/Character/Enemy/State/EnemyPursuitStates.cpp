/*
 * Moves an enemy towards its chase target, in two variants. The shared frame step turns the body
 * and walks it until the target is near enough. The chasing variant adds a particle on entry,
 * while the gate variant runs a repeating timer between entry and exit that measures the same
 * distance and strikes when it is short.
 */
#include "InGame/Character/Enemy/State/EnemyPursuitStates.h"

#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Physics/CharacterController.h"
#include "InGame/Character/Enemy/EnemyVM.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(EnemyStateChase);
REGISTER_COMPONENT(EnemyStateAttackGate);

void EnemyPursuitState::Describe(Fields& fields) {
  fields("_turnSpeedRate", _turnSpeedRate);
  fields("_chaseDistThreshold", _chaseDistThreshold);
}

std::optional<float> EnemyPursuitState::DistanceToTarget() const {
  const Transform* target = _prop->ChaseTarget().Value().Get();
  if (!target || !_prop->CanMove().Value()) return std::nullopt;
  return Distance(target->Position(), _enemy->GetTransform().Position());
}

void EnemyPursuitState::OnUpdate() {
  // A missing distance counts as 0, which is within a threshold of zero or more, so the enemy
  // stands still and the target read below exists.
  if (DistanceToTarget().value_or(0) <= _chaseDistThreshold) return;
  Transform& body = _enemy->GetTransform();
  const Quat wanted =
      LookRotation(Flat(_prop->ChaseTarget().Value()->Position() - body.Position()));
  body.SetRotation(RotateTowards(body.Rotation(), wanted, _turnSpeedRate * Time::Delta()));
  _enemy->GetCharacterController()->SimpleMove(body.Forward() * _prop->WalkSpeed().Value());
}

void EnemyStateChase::Describe(Fields& fields) {
  EnemyPursuitState::Describe(fields);
  fields("_noticeParticle", _noticeParticle);
}

void EnemyStateChase::OnEnter() {
  if (_noticeParticle) _noticeParticle->Play();
}

void EnemyStateAttackGate::Describe(Fields& fields) {
  EnemyPursuitState::Describe(fields);
  fields("_attackDistThreshold", _attackDistThreshold);
  fields("_attackInterval", _attackInterval);
}

void EnemyStateAttackGate::OnEnter() {
  _enemy->EnableBodySpacer();
  // The random part keeps enemies that enter together from striking in step.
  const float first = _attackInterval + Random::Game().Value();
  _attackTimer = Timer::Repeat(this, first, _attackInterval, [this] { Attack(); });
}

void EnemyStateAttackGate::OnExit() {
  _prop->SetChaseTarget(nullptr);
  _enemy->DisableBodySpacer();
  _attackTimer.Dispose();
}

void EnemyStateAttackGate::Attack() const {
  const std::optional<float> distance = DistanceToTarget();
  // With a threshold of 1, a gate at 0.8 takes damage, one at 1.5 only sees the swing, and at 2.5
  // nothing happens.
  if (distance && *distance <= 2 * _attackDistThreshold)
    _enemy->Attack(*distance <= _attackDistThreshold);
}

}  // namespace Ravelin::InGame
