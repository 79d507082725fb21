/*
 * Runs the player's character from input to shot. Init hands the sub-models to their view models,
 * subscribes to events and services, and starts a step for every frame. The detector's closest
 * enemy becomes the target, and the step turns the skin towards it. Once it is faced, the step
 * marks it as tracked, which gives the weapon its target and starts the firing. With no target,
 * the skin turns along the movement instead. Death stops the movement, the healing and the
 * shooting until the character is revived.
 */
#include "InGame/Character/Player/PlayerCharacterVM.h"

#include "Common/Messages.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Physics/CharacterController.h"
#include "InGame/Camera/CharacterCameraVM.h"
#include "InGame/Character/Skin/PlayerSkinView.h"
#include "InGame/Common/Collectible/CollectibleIndicatorManager.h"
#include "InGame/Common/Collectible/ItemCollector.h"
#include "InGame/Common/Detector/EnemyDetectorVM.h"
#include "InGame/Common/HealthBar/HealthBar.h"
#include "InGame/Weapon/WeaponManagerVM.h"
#include "Shared/Service/HapticsService.h"
#include "Shared/Service/OutGame/PlayerSkinService.h"
#include "Shared/Service/PlayerStatusService.h"
#include "Shared/Service/WeaponService.h"
#include "Shared/Utility/AdvancedSound.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

namespace {

constexpr float kLeastTurningSpeed = 0.01f;
/// Within this many degrees the target counts as faced.
constexpr float kAimTolerance = 1;
// Coins and dollars picked up in a burst share one feedback: the first plays it and the others in
// this window are dropped.
constexpr float kCollectFeedbackInterval = 0.03f;
/// A pick-up after a longer lull is felt more strongly.
constexpr float kCollectLull = 0.5f;
/// How far ahead the weapon points while the body is still turning to a target.
constexpr float kTurningAimDistance = 5;

}  // namespace

REGISTER_COMPONENT(PlayerCharacterVM);

void PlayerCharacterVM::Describe(Fields& fields) {
  fields.Required("_camera", _camera);
  fields.Required("_characterController", _characterController);
  fields.Required("_skinRoot", _skinRoot);
  fields.Required("_attackable", _attackable);
  fields.Required("_enemyDetector", _enemyDetector);
  fields.Required("_cameraRoot", _cameraRoot);
  fields.Required("_healthBar", _healthBar);
  fields.Required("_itemCollector", _itemCollector);
  fields.Required("_weaponManager", _weaponManager);
  fields("_coinAudioSource", _coinAudioSource);
  fields.Required("_collectibleIndicatorManager", _collectibleIndicatorManager);
  fields("_skin", _skin);
  fields("_healPerSecond", _healPerSecond);
  fields("_healInterval", _healInterval);
  fields("_useCustomWalkSpeedInstead", _useCustomWalkSpeedInstead);
  fields("_walkSpeed", _walkSpeed);
  fields("_coinSounds", _coinSounds);
}

void PlayerCharacterVM::Init(std::shared_ptr<PlayerCharacterModel> model) {
  _prop = std::move(model);
  _camera->Init(_prop->Camera);
  _prop->Camera->SetRoot(_cameraRoot, /*shouldResetPosition=*/true);
  InitWeapon();
  _prop->EnemyDetector->SetTeam(_attackable->Team());
  _prop->EnemyDetector->SetBodyType(_attackable->BodyType());
  _enemyDetector->Init(_prop->EnemyDetector);
  _itemCollector->Init();
  if (_skin) _skin->Init();
  _collectibleIndicatorManager->Init();
  // Start values only: the character's status replaces both as soon as it is followed.
  if (_useCustomWalkSpeedInstead) _prop->SetWalkSpeed(_walkSpeed);
  _prop->SetHealPerSecond(_healPerSecond);

  Bind();
  SetEvent();
  Timer::Repeat(this, 0, _healInterval, [this] {
    // Scaling by the interval keeps the rate the same whatever the interval is: at 0.25 seconds
    // and 1 health per second, each of the four heals in a second gives 0.25.
    if (IsAlive()) _attackable->Heal(_healInterval * _prop->HealPerSecond());
  });
}

void PlayerCharacterVM::InitWeapon() {
  WeaponManagerModel& slot = *_prop->WeaponManager;
  if (_skin) slot.SetAttachmentRoot(_skin->WeaponAttachmentRoot());
  slot.SetOwner(GetObject());
  slot.SetTeam(_attackable->Team());
  _weaponManager->Init(_prop->WeaponManager);
  _weaponManager->OnShoot().Subscribe(_skin, [skin = _skin] { skin->OnShoot(); });
}

void PlayerCharacterVM::Bind() {
  // Either change leads to the same update, which reads both values again. It is skipped while the
  // character is dead, and OnRevived catches up on the target.
  Merge(_prop->Target().AsUnit(), _prop->IsTargetTracked().AsUnit()).Subscribe(this, [this] {
    if (IsAlive()) OnTargetUpdate(_prop->Target().Value());
  });
}

void PlayerCharacterVM::SetEvent() {
  _attackable->Health().Subscribe(this,
                                  [this] { _healthBar->SetProgress(_attackable->HealthRate()); });
  _attackable->OnDamageTaken.Subscribe(this, [this](const auto& causer) { OnDamageTaken(causer); });
  _attackable->OnDied.Subscribe(this, [this] { OnDied(); });
  _attackable->OnRevived.Subscribe(this, [this] { OnRevived(); });
  EveryFrame([this] { Step(); });
  _prop->WeaponManager->AnimatorOverrideController().Subscribe(
      this, [this](const auto& controller) { SetAnimatorOverrideController(controller); });
  _enemyDetector->ClosestEnemy().Subscribe(this,
                                           [this](const auto& enemy) { _prop->SetTarget(enemy); });
  FollowServices();
  Merge(Bus::Receive<OnCoinCollectMessage>().AsUnit(),
        Bus::Receive<OnDollarCollectMessage>().AsUnit())
      .ThrottleFirst(kCollectFeedbackInterval)
      .Subscribe(this, [this] { OnCollect(); });
}

void PlayerCharacterVM::FollowServices() {
  // The weapon's distance is also the detection radius, so the search for targets follows the
  // reach of the current weapon.
  WeaponService::I().Distance().Subscribe(
      this, [this](float range) { _enemyDetector->SetRadius(range); });
  const PlayerStatusService& status = PlayerStatusService::I();
  status.Speed().Subscribe(this, [this](float speed) { _prop->SetWalkSpeed(speed); });
  // Every new maximum also refills health to that maximum.
  status.MaxHp().Subscribe(this, [this](float max) {
    _attackable->SetMaxHealth(max);
    _attackable->SetHealth(max);
  });
  status.Recovery().Subscribe(this, [this](float rate) { _prop->SetHealPerSecond(rate); });
  PlayerSkinService::I().CurrentSkinLevel().Subscribe(
      _skin, [skin = _skin](int level) { skin->SetLevel(level); });
}

void PlayerCharacterVM::OnPossessed() { _camera->Activate(); }
void PlayerCharacterVM::OnUnPossessed() { _camera->Deactivate(); }

void PlayerCharacterVM::OnMoveInput(Vec3 inputAxis, Vec3 relativeInputAxis) {
  // Input that arrives before Init has set the model is dropped.
  if (_prop) _prop->UpdateMoveInputAxis(inputAxis, relativeInputAxis);
}

void PlayerCharacterVM::OnLookInput(Vec3 inputAxis, Vec3 relativeInputAxis) {
  if (_prop) _prop->UpdateLookInputAxis(inputAxis, relativeInputAxis);
}

void PlayerCharacterVM::Teleport(Vec3 position, Quat rotation) {
  GetTransform().SetPositionAndRotation(position, rotation);
  _prop->Camera->SetPosition(position);
}

void PlayerCharacterVM::SetAnimatorOverrideController(
    Resource<AnimatorController> controller) const {
  if (_skin) _skin->SetAnimatorOverrideController(std::move(controller));
}

void PlayerCharacterVM::Step() {
  // A dead character neither moves nor turns, and its target cannot become tracked.
  if (!IsAlive()) return;
  _characterController->SimpleMove(_prop->GetWalkForce());
  if (const Ref<Attackable> target = _prop->Target().Value()) {
    FaceTarget(target->GetTransform().Position());
  } else {
    FaceMovement();
  }
}

void PlayerCharacterVM::FaceMovement() {
  const Vec3 velocity = Flat(_characterController->Velocity());
  if (_skin) _skin->SetVelocity(velocity);
  // Near standstill the velocity gives no usable direction, so the skin keeps its last facing.
  if (Length(velocity) > kLeastTurningSpeed) _skinRoot->SetRotation(LookRotation(velocity));
}

void PlayerCharacterVM::FaceTarget(Vec3 target) {
  const Vec3 position = GetTransform().Position();
  const Quat wanted = LookRotation(Flat(target - position));
  // Once tracked, the target is followed with no limit on the turning speed, until SetTarget
  // clears the flag.
  if (_prop->IsTargetTracked().Value()) {
    _skinRoot->SetRotation(wanted);
    return _weaponManager->AimAtTarget(target, position);
  }
  // At 360 degrees a second, a frame of 0.02 seconds turns the skin by up to 7.2 degrees, and a
  // target right behind is faced after half a second.
  _skinRoot->SetRotation(
      RotateTowards(_skinRoot->Rotation(), wanted, _prop->AimSpeed * Time::Delta()));
  // Until then the weapon points where the skin faces, not at the target.
  _weaponManager->AimAtTarget(position + _skinRoot->Forward() * kTurningAimDistance, position);
  // Setting the flag notifies the subscription made in Bind, and OnTargetUpdate then starts the
  // firing.
  if (Angle(wanted, _skinRoot->Rotation()) < kAimTolerance) _prop->SetIsTargetTracked(true);
}

void PlayerCharacterVM::OnTargetUpdate(const Ref<Attackable>& target) {
  _prop->Camera->SetLookTarget(target ? Ref(target->GetTransform()) : nullptr);
  if (!target) return StopShooting();
  if (_skin) _skin->StartAim();
  // A target that is not yet faced starts the aiming pose but holds fire.
  _prop->WeaponManager->SetIsFiring(_prop->IsTargetTracked().Value());
}

void PlayerCharacterVM::StopShooting() {
  if (_skin) _skin->StopAim();
  _prop->WeaponManager->SetIsFiring(false);
}

void PlayerCharacterVM::OnDamageTaken(const Ref<SceneObject>& causer) {
  if (_skin) _skin->PlayDamageEffect(causer);
  HapticsService::I().PlayPlayerDamageTaken();
  if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("player_damage");
  // The force field goes up after each hit, so that hits in quick succession do not all count.
  _attackable->EnableForceFieldForDuration(_prop->AutoForceFieldDuration);
}

void PlayerCharacterVM::OnDied() {
  if (_skin) _skin->PlayDeathEffect(nullptr, nullptr);
  // This has to happen here, because target changes are ignored from now on and would not stop the
  // weapon.
  StopShooting();
}

void PlayerCharacterVM::OnRevived() {
  if (_skin) _skin->PlayReviveEffect();
  // The target may have changed during death, so the current one is applied afresh. With none, the
  // shooting simply stays stopped.
  if (const Ref<Attackable> target = _prop->Target().Value()) OnTargetUpdate(target);
}

void PlayerCharacterVM::OnCollect() {
  // The first pick-up has no earlier time and gets the strong bump. After that, a gap of 0.3
  // seconds gives the weak one and a gap of 0.8 the strong one.
  const std::optional<double> last = std::exchange(_lastCollectTime, Time::Now());
  if (last && Time::Now() - *last <= kCollectLull) {
    HapticsService::I().PlayItemWeakBump();
  } else {
    HapticsService::I().PlayItemBump();
  }
  AdvancedSound::PlayRandomSound(_coinAudioSource, _coinSounds, /*isLoop=*/false);
}

}  // namespace Ravelin::InGame
