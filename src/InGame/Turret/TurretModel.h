#pragma once

#include "InGame/Common/Detector/EnemyDetectorModel.h"
#include "InGame/Weapon/WeaponModel.h"

namespace Ravelin::InGame {

/// A turret's target and its numbers. It keeps them unboosted, so that boosts never add up.
class TurretModel : public Model {
 public:
  static constexpr int kOwnId = -1;

  /// Loads a row into the turret and its weapon; without the row nothing changes.
  void LoadMasterData(int turretId = kOwnId);
  int TurretId() const { return _turretId; }
  void SetTurretId(int id) { _turretId = id; }
  TeamType Team() const { return _team; }
  void SetTeam(TeamType team) { _team = team; }

  const ReadOnlyProperty<Ref<Attackable>>& Target() const { return _target; }
  void SetTarget(Ref<Attackable> target);

  float FireRate() const { return _fireRate; }
  void SetFireRate(float rate) { _fireRate = rate; }
  void SetDamage(float damage) { _damage = damage; }
  float GetDamageWithBuffs() const;
  float GetFireRateWithBuffs() const;
  /// Gives the weapon the boosted damage and fire rate.
  void ApplyBuffs() const;

  const std::shared_ptr<WeaponModel> Weapon = std::make_shared<WeaponModel>();
  const std::shared_ptr<EnemyDetectorModel> EnemyDetector = std::make_shared<EnemyDetectorModel>();

 private:
  TeamType _team = TeamType::None;
  Property<Ref<Attackable>> _target;
  int _turretId = 1;
  float _fireRate = 1;
  float _damage = 0;
};

}  // namespace Ravelin::InGame
