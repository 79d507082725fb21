/*
 * Keeps health within its limits and derives death and revival from it. Damage, healing and
 * killing all go through SetHealth, which compares the new health with the died flag and raises an
 * event only when the state changes. A force field, switched by hand or by a timer, blocks damage
 * but not healing.
 */
#include "InGame/Common/Attackable.h"

namespace Ravelin::InGame {

REGISTER_COMPONENT(Attackable);

void Attackable::Describe(Fields& fields) {
  fields("_team", _team);
  fields("_canRevive", _canRevive);
  fields("_bodyType", _bodyType);
  fields("_health", _health);
  fields("_maxHealth", _maxHealth);
  fields("_hasForceField", _hasForceField);
  fields("_canBeDetected", _canBeDetected);
}

void Attackable::SetHealth(float health, Causer causer) {
  // With a maximum of 100, 120 becomes 100 and -5 becomes 0.
  _health.Set(std::max(0.f, std::min(health, _maxHealth.Value())));
  const bool hasHealth = _health.Value() > 0;
  if (!_isDied.Value()) {
    if (!hasHealth) Die(causer);
  } else if (hasHealth && _canRevive) {
    Revive(causer);
  }
}

void Attackable::SetMaxHealth(float health) {
  _maxHealth.Set(health);
  // Clamps again: 80 health under a new maximum of 50 becomes 50. A higher maximum does not heal.
  SetHealth(_health.Value());
}

bool Attackable::Heal(float healAmount, Causer causer) {
  SetHealth(_health.Value() + healAmount, causer);
  return true;
}

bool Attackable::IsOnEnemyTeam(TeamType otherTeamType) const {
  // A causer without a team is hostile to everyone, even to others without one.
  return otherTeamType == TeamType::None || otherTeamType != _team;
}

bool Attackable::CanTakeDamage(TeamType causerTeamType) const {
  return _health.Value() > 0 && !_hasForceField.Value() && IsOnEnemyTeam(causerTeamType);
}

bool Attackable::TakeDamage(float damage, Causer causer, TeamType causerTeamType) {
  if (!CanTakeDamage(causerTeamType)) return false;
  SetHealth(_health.Value() - damage, causer);
  OnDamageTaken.Emit(causer);
  return true;
}

void Attackable::SetHasForceField(bool value) {
  // Switching off can leave the timer alone: it would only switch off again, and the next
  // switching on disposes it.
  if (value) _autoForceFieldTimer.Dispose();
  _hasForceField.Set(value);
}

void Attackable::EnableForceFieldForDuration(float duration) {
  if (duration <= 0) return;
  // Has to come before the new timer is stored, since it disposes whatever timer is there.
  SetHasForceField(true);
  _autoForceFieldTimer = Engine::Timer::After(this, duration, [this] { SetHasForceField(false); });
}

void Attackable::Die(Causer causer) {
  // Set before the signal, so that listeners already see the death.
  _isDied.Set(true);
  OnDied.Emit(causer);
}

void Attackable::Revive(Causer causer) {
  _isDied.Set(false);
  OnRevived.Emit(causer);
}

}  // namespace Ravelin::InGame
