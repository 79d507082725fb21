#pragma once

#include "InGame/Common/TeamType.h"
#include "Shared/Prelude.h"

namespace Ravelin::InGame {

/// The health of anything that can be hurt, healed, killed and revived. A causer is the object
/// behind a change, such as a projectile's shooter, and may be none.
class Attackable final : public Component {
 public:
  using Causer = Ref<SceneObject>;

  void Describe(Fields& fields) override;

  TeamType Team() const { return _team; }
  AttackableBodyType BodyType() const { return _bodyType; }
  const ReadOnlyProperty<float>& Health() const { return _health; }
  const ReadOnlyProperty<float>& MaxHealth() const { return _maxHealth; }
  float HealthRate() const { return Ratio(_health.Value(), _maxHealth.Value()); }
  const ReadOnlyProperty<bool>& HasForceField() const { return _hasForceField; }
  const ReadOnlyProperty<bool>& IsDied() const { return _isDied; }
  const ReadOnlyProperty<bool>& CanBeDetected() const { return _canBeDetected; }

  /// Clamps the health, then dies or revives if that follows.
  void SetHealth(float health, Causer causer = nullptr);
  void SetMaxHealth(float health);
  void SetHealthWithScale(float scale) { SetHealth(_maxHealth.Value() * scale); }
  /// Always answers true.
  bool Heal(float healAmount, Causer causer = nullptr);
  void Kill() { SetHealth(0); }

  /// Whether this is hostile to someone of the given team.
  bool IsOnEnemyTeam(TeamType otherTeamType) const;
  bool CanTakeDamage(TeamType causerTeamType) const;
  /// Answers whether the hit was taken.
  bool TakeDamage(float damage, Causer causer, TeamType causerTeamType);

  /// Switching it on overrules any timed activation.
  void SetHasForceField(bool value);
  /// Game time. Only the newest activation switches the field off.
  void EnableForceFieldForDuration(float duration);
  void SetCanBeDetected(bool value) { _canBeDetected.Set(value); }

  Subject<Causer> OnDied;
  Subject<Causer> OnRevived;
  /// After the change of health, so a lethal hit raises `OnDied` first.
  Subject<Causer> OnDamageTaken;

 private:
  void Die(Causer causer);
  void Revive(Causer causer);

  TeamType _team = TeamType::None;
  bool _canRevive = true;
  AttackableBodyType _bodyType = AttackableBodyType::None;
  Property<float> _health{100};
  Property<float> _maxHealth{100};
  Property<bool> _hasForceField;
  Property<bool> _isDied;
  Property<bool> _canBeDetected{true};
  Subscription _autoForceFieldTimer;
};

}  // namespace Ravelin::InGame
