/*
 * Declares the component that ties a weapon, an enemy detector and an optional skin to one
 * TurretModel. Init comes first, as shooting goes through the model.
 */
#pragma once

#include "InGame/Turret/TurretModel.h"
#include "Shared/MVVM/VM.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Ravelin::InGame {

class BaseTurretSkin;
class EnemyDetectorVM;
class WeaponVM;

/// A standing gun without health, which faces its detector's target and fires while it has one.
class TurretVM final : public VM<TurretModel> {
 public:
  void Describe(Fields& fields) override;
  void Init(std::shared_ptr<TurretModel> model) override;

  void PlayDeployAnimation() { PopUp(_deployParticle); }
  void PlayUpgradeAnimation() { PopUp(_levelUpParticle); }
  void StartShooting() const;
  void StopShooting() const;

 private:
  void OnStart() override;
  void Bind() override;
  void SetEvent() override;
  void FaceTowardsTarget() const;
  void PopUp(const Ref<ParticleSystem>& effect);

  Ref<WeaponVM> _weapon;
  Ref<EnemyDetectorVM> _enemyDetector;
  // May be empty: the turret then fires without these effects, and popping up skips the growth.
  Ref<BaseTurretSkin> _turretSkin;
  Ref<Animator> _raderAnimator;
  Ref<ParticleSystem> _deployParticle;
  Ref<ParticleSystem> _levelUpParticle;
  Ref<Transform> _aimRoot;
  // Init passes it to the model, the weapon and the detector alike.
  TeamType _team = TeamType::None;
  bool _shouldInitSelf = false;
  // Init sets it on the model before the master data is loaded.
  int _masterTurretId = 1;
};

}  // namespace Ravelin::InGame
