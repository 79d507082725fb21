/*
 * Turns the closest enemy of a detector into aim and fire. That enemy becomes the model's target,
 * whose subscription starts or stops the weapon and the skin together, while a callback in every
 * frame turns the aim root towards it. The weapon's projectile distance sets the detector's
 * radius, so the turret looks for enemies as far as it shoots. Init prepares the weapon, the
 * detector and the model before the base class takes the model over.
 */
#include "InGame/Turret/TurretVM.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Tween/Tween.h"
#include "InGame/Common/Detector/EnemyDetectorVM.h"
#include "InGame/Turret/TurretSkins.h"
#include "InGame/Weapon/WeaponVM.h"
#include "Shared/Service/StatusUpgradeRewardService.h"

namespace Ravelin::InGame {

namespace {

constexpr float kPopUpTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(TurretVM);

void TurretVM::Describe(Fields& fields) {
  fields.Required("_weapon", _weapon);
  fields.Required("_enemyDetector", _enemyDetector);
  fields("_turretSkin", _turretSkin);
  fields("_raderAnimator", _raderAnimator);
  fields("_deployParticle", _deployParticle);
  fields("_levelUpParticle", _levelUpParticle);
  fields.Required("_aimRoot", _aimRoot);
  fields("_team", _team);
  fields("_shouldInitSelf", _shouldInitSelf);
  fields("_masterTurretId", _masterTurretId);
}

void TurretVM::OnStart() {
  // The check for a model keeps a turret that a shop has set up from getting a second, blank one.
  if (_shouldInitSelf && !_prop) Init(std::make_shared<TurretModel>());
}

void TurretVM::Init(std::shared_ptr<TurretModel> model) {
  model->SetTurretId(_masterTurretId);
  model->SetTeam(_team);
  model->Weapon->SetTeam(_team);
  model->Weapon->SetOwner(GetObject());
  _weapon->Init(model->Weapon);
  // The turret starts with the weapon's fire rate and damage, which are read once the weapon has
  // been initialised.
  model->SetFireRate(model->Weapon->FireRate().Value());
  model->SetDamage(model->Weapon->ProjectileDamage());

  model->EnemyDetector->SetTeam(_team);
  model->EnemyDetector->SetBodyType(AttackableBodyType::Prop);  // So it leaves nests alone.
  _enemyDetector->Init(model->EnemyDetector);
  model->LoadMasterData();
  VM::Init(std::move(model));
}

void TurretVM::Bind() {
  _prop->Target().Subscribe(
      this, [this](const Ref<Attackable>& target) { target ? StartShooting() : StopShooting(); });
  _prop->Weapon->ProjectileDistance().Subscribe(
      this, [this](float range) { _enemyDetector->SetRadius(range); });
}

void TurretVM::SetEvent() {
  _enemyDetector->ClosestEnemy().Subscribe(this,
                                           [this](const auto& enemy) { _prop->SetTarget(enemy); });
  EveryFrame([this] { FaceTowardsTarget(); });
  _weapon->OnFire.Subscribe(this, [this] {
    if (_turretSkin) _turretSkin->OnShoot();
  });
  using enum StatusUpgradeRewardType;
  // A change in any of the three boosts applies the buffs again, so turrets that already stand
  // gain from it too.
  for (const auto boost : {TurretDamageUp, EnemyHealthReduction, TurretFireRateUp}) {
    StatusUpgradeRewardService::I().RateOf(boost).Subscribe(this, [this] { _prop->ApplyBuffs(); });
  }
}

void TurretVM::StartShooting() const {
  _prop->Weapon->StartFiring();
  if (_turretSkin) _turretSkin->OnShootBegin();
}

void TurretVM::StopShooting() const {
  _prop->Weapon->StopFiring();
  if (_turretSkin) _turretSkin->OnShootEnd();
}

void TurretVM::FaceTowardsTarget() const {
  const Ref<Attackable>& target = _prop->Target().Value();
  if (!target) return;
  // Flat leaves the height out, so the gun turns without tilting: an enemy 2 units higher is aimed
  // at as if it stood level with the turret.
  const Vec3 toTarget = target->GetTransform().Position() - GetTransform().Position();
  _aimRoot->SetRotation(LookRotation(Flat(toTarget)));
}

void TurretVM::PopUp(const Ref<ParticleSystem>& effect) {
  if (_raderAnimator) _raderAnimator->SetTrigger("Deploy");
  if (effect) effect->Play();
  if (!_turretSkin) return;
  Transform& skin = _turretSkin->GetTransform();
  // Read before the scale drops to 0, because this is the size that the tween grows back to in
  // half a second. OutBack overshoots it a little before it settles.
  const Vec3 fullSize = skin.LocalScale();
  skin.SetLocalScale(0);
  Tween::Scale(skin, fullSize, kPopUpTime).SetEase(Ease::OutBack);
}

}  // namespace Ravelin::InGame
