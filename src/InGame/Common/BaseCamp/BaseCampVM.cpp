/*
 * Runs the camp's building in the scene: it ties the model's level to health, heal rates, price
 * and skin, and plays the move, the upgrade, the collapse and the revival. Level changes flow out
 * of the model through the subscriptions in Bind, while damage, death and purchases come in
 * through those in SetEvent. Collapse, pop and drive all tween the same mesh root, so a revival
 * has to stop the collapse before it puts the resting pose back.
 */
#include "InGame/Common/BaseCamp/BaseCampVM.h"

#include "Engine/Camera/VirtualCamera.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Tween/Tween.h"
#include "InGame/Common/Area/HealAreaVM.h"
#include "InGame/Common/Area/PurchaseAreaVM.h"
#include "InGame/Common/BaseCamp/BaseCampSkinBase.h"
#include "InGame/Common/BaseCamp/BaseCampStopPoint.h"
#include "InGame/Common/HealthBar/HealthBar.h"
#include "InGame/UI/Locator/Locator.h"
#include "InGame/UI/Locator/LocatorManager.h"
#include "Shared/Service/BaseCampService.h"
#include "Shared/Service/HapticsService.h"
#include "Shared/Utility/QMAudioManager.h"

namespace Ravelin::InGame {

namespace {

constexpr int kCameraPriority = 100;
constexpr float kPopTime = 0.2f;
constexpr float kRestoreTime = 0.5f;
constexpr float kCollapseTime = 3;
// Keeps the blast in view for a while before the end of the camp is announced.
constexpr float kAftermathTime = 2.5f;

}  // namespace

REGISTER_COMPONENT(BaseCampVM);

void BaseCampVM::Describe(Fields& fields) {
  fields.Required("_attackable", _attackable);
  fields.Required("_healthBar", _healthBar);
  fields.Required("_healArea", _healArea);
  fields.Required("_purchaseArea", _purchaseArea);
  fields.Required("_camera", _camera);
  fields.Required("_meshRoot", _meshRoot);
  fields.Required("_cameraRoot", _cameraRoot);
  fields.Required("_collapseParticle", _collapseParticle);
  fields.Required("_explosionParticle", _explosionParticle);
  fields("_convoy", _convoy);
  fields("_upgradeEffect", _upgradeEffect);
  fields.Required("_skin", _skin);
  fields("_collapseHeight", _collapseHeight);
  fields("_moveDuration", _moveDuration);
  fields("_upgradeDatas", _upgradeDatas);
  fields("_startingUpgradeLevel", _startingUpgradeLevel);
  fields("_shouldLoadMasterData", _shouldLoadMasterData);
  fields("_shouldInitSelf", _shouldInitSelf);
}

void BaseCampVM::OnStart() {
  // A camp that was given a model before its start keeps it; only one without a model makes its
  // own.
  if (_shouldInitSelf && !_prop) Init(std::make_shared<BaseCampModel>());
}

void BaseCampVM::Init(std::shared_ptr<BaseCampModel> model) {
  _instance = this;
  VM::Init(std::move(model));
  // Collapse moves and turns the mesh root relative to this pose and Restore returns to it, so it
  // has to be read while the building stands at rest.
  _meshPosition = _meshRoot->LocalPosition();
  _meshRotation = _meshRoot->LocalRotation();
  _prop->HealArea->SetAttackable(_attackable);
  _healArea->Init(_prop->HealArea);
  _purchaseArea->Init(_prop->PurchaseArea);
  const auto locators = LocatorManager::Instance();
  // A scene without a locator manager, or one that yields no locator, leaves the camp without a
  // marker, and the initialisation goes on.
  if (const auto locator = locators ? locators->CreateLocator(LocatorType::BaseCamp) : nullptr) {
    locator->SetTarget(GetTransform(), _attackable);
  }

  if (_shouldLoadMasterData) {
    _prop->LoadMasterData();
  } else {
    // The list goes in first, since the level that follows is clamped to it.
    _prop->SetUpgradeDatas(_upgradeDatas);
    _prop->SetUpgradeLevel(_startingUpgradeLevel);
  }
  _skin->Init();
}

void BaseCampVM::Bind() {
  _prop->UpgradePrice().Subscribe(this, [this](int price) {
    // At the top level there is nothing left to buy, so the purchase area keeps the price it had.
    if (!_prop->IsMaxUpgradeLevel().Value()) _prop->PurchaseArea->SetPrice(price);
  });
  _prop->IsMaxUpgradeLevel().Subscribe(
      this, [this](bool isMax) { _prop->PurchaseArea->SetIsMaxLevel(isMax); });
  _prop->OnUpgraded.Subscribe(this, [this] { OnUpgraded(); });
  _prop->CurrentUpgradeData().Subscribe(this, [this](const BaseCampUpgradeData* level) {
    if (level) ApplyLevel(*level);
  });
  _prop->UpgradeLevel().Subscribe(this, [this](int level) { _skin->SetLevel(level); });
}

void BaseCampVM::SetEvent() {
  // The bar shows a share, so a new maximum after an upgrade has to redraw it just as damage does.
  Merge(_attackable->Health(), _attackable->MaxHealth()).Subscribe(this, [this] {
    _healthBar->SetProgress(_attackable->HealthRate());
  });
  // The scope holds the running task so that Restore can cut it short.
  _attackable->OnDied.Subscribe(this, [this] { _collapse.Run(Collapse()); });
  _attackable->OnDamageTaken.Subscribe(this, [] {
    HapticsService::I().PlayBaseCampDamageTaken();
    if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("hit_structure");
  });
  _attackable->OnRevived.Subscribe(this, [this] { Restore(); });
  _prop->PurchaseArea->OnPurchase.Subscribe(this, [this] { _prop->Upgrade(); });
  // An announced level is set and not bought: going through Upgrade here would answer one upgrade
  // with another.
  BaseCampService::I().OnUpgraded().Subscribe(this,
                                              [this](int level) { _prop->SetUpgradeLevel(level); });
}

void BaseCampVM::ApplyLevel(const BaseCampUpgradeData& level) const {
  // The maximum goes first so that a higher level never asks for more health than the maximum:
  // from 100 to 150, the other order would set 150 out of 100. A change of level also fills a
  // living camp up.
  _attackable->SetMaxHealth(level.Health);
  // A camp that is collapsing must not come back to life: the game over is waiting for its end.
  if (!_attackable->IsDied().Value()) _attackable->SetHealth(level.Health);
  _prop->HealArea->SetHealPerSecond(static_cast<float>(level.HealAmount));
  _prop->HealArea->SetCoinsPerSecond(static_cast<float>(level.HealPrice));
}

void BaseCampVM::OnUpgraded() {
  Pop(kPopTime);
  ParticleSystem::PlayOnce(_upgradeEffect, GetTransform().Position());
  // The player may still stand in the circle after buying, so the next level has to start from an
  // empty stay.
  _purchaseArea->ResetStayProgress();
}

// Both ways end in the same steps: the exact pose, the camera root straightened and the camera
// given up. The pose is read once, before the drive, so a stop point that changes meanwhile does
// not shift the goal. An instant move does not call onClose.
Task BaseCampVM::MoveTo(Ref<BaseCampStopPoint> stopPoint, bool isInstant, Callback<> onClose) {
  const Vec3 position = stopPoint->GetStopPosition();
  const Quat rotation = stopPoint->GetStopRotation();
  if (!isInstant) co_await Drive(position, rotation, onClose);
  GetTransform().SetPositionAndRotation(position, rotation);
  _cameraRoot->SetRotation({});
  UnfocusCamera();
}

// Calls back 3 seconds in, just before the building shrinks. With the default move of 3 seconds
// the drive takes about 8.4: 1 + 2 + 0.2 + 1.5 + 3 + 0.2 + 0.5.
Task BaseCampVM::Drive(Vec3 position, Quat rotation, Callback<> onClose) {
  co_await Delay(1);
  FocusCamera();
  co_await Delay(2);
  onClose();
  co_await ScaleBuilding(0, Ease::InBack);
  if (_convoy) _convoy->SetActive(true);
  co_await Delay(1.5);

  // Not awaited: the turn runs beside the move for the same duration, so waiting for the move
  // covers both.
  Tween::Rotate(GetTransform(), ToEuler(rotation), _moveDuration).SetEase(Ease::OutCirc);
  // The camp turns while it drives, so the camera root's rotation is set back at each update of
  // the move.
  const auto keepShotLevel = [this] { _cameraRoot->SetRotation({}); };
  co_await Tween::Move(GetTransform(), position, _moveDuration)
      .SetEase(Ease::InOutCubic)
      .OnUpdate(keepShotLevel);

  if (_convoy) _convoy->SetActive(false);
  co_await ScaleBuilding(1, Ease::OutBack);
  co_await Delay(0.5);
}

Task BaseCampVM::ScaleBuilding(float scale, Ease ease) const {
  // The bar shrinks and grows along with the building in the same time, so only the building is
  // awaited.
  Tween::Scale(_healthBar->GetTransform(), scale, kPopTime).SetEase(ease);
  co_await Tween::Scale(_meshRoot, scale, kPopTime).SetEase(ease);
}

// Announces the end 3 + 2.5 = 5.5 seconds after the death, or not at all if a revival clears the
// scope before that.
Task BaseCampVM::Collapse() {
  FocusCamera();
  _collapseParticle->Play();
  Tween::ShakePosition(_meshRoot, kCollapseTime,
                       {.strength = 0.5f, .vibrato = 100, .fadeOut = false});
  // Relative to where the mesh stands: the default height of -1 sinks it by one unit. Shake,
  // sinking and tilt run together, and the delay after them lasts as long as they do.
  Tween::LocalMoveY(_meshRoot, _collapseHeight, kCollapseTime).SetRelative().SetEase(Ease::InQuad);
  Tween::LocalRotate(_meshRoot, {45, 0, 45}, kCollapseTime).SetRelative().SetEase(Ease::InQuad);
  co_await Delay(kCollapseTime);

  _collapseParticle->Stop();
  if (const auto audio = QMAudioManager::Instance()) audio->PlaySE("base_explosion");
  _explosionParticle->Play();
  co_await Delay(kAftermathTime);
  _onDestroyAnimationCompleted.Emit();
}

// The task and its tweens stop before the pose is written, since a tween still running would move
// the mesh away from it again.
void BaseCampVM::Restore() {
  _collapse.Clear();
  Tween::Kill(_meshRoot);
  _collapseParticle->Stop();
  _meshRoot->SetLocalPosition(_meshPosition);
  _meshRoot->SetLocalRotation(_meshRotation);
  Pop(kRestoreTime);
}

void BaseCampVM::Pop(float duration) {
  // A pop that is under way has already taken the building's own scale for its end.
  if (!_pop.IsActive()) _popScale = _meshRoot->LocalScale();
  _pop.Kill();
  // If the building's scale is 1 and a second pop comes while the first stands at 0.4, _popScale
  // is still 1, so the second also ends at 1 and not at 0.4.
  _pop = Tween::Scale(_meshRoot, _popScale, duration).From(0).SetEase(Ease::OutBack);
}

void BaseCampVM::FocusCamera() const { _camera->SetPriority(kCameraPriority); }
void BaseCampVM::UnfocusCamera() const { _camera->SetPriority(0); }
void BaseCampVM::EnableHealArea() const { _healArea->GetObject().SetActive(true); }
void BaseCampVM::DisalbeHealArea() const { _healArea->GetObject().SetActive(false); }

}  // namespace Ravelin::InGame
