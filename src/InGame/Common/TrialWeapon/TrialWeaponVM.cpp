/*
 * Runs a stand that offers one weapon during one wave. The model's row is resolved into _weapon,
 * and each wave update then shows or hides the stand. Staying in its area opens the panel, whose
 * buttons buy the weapon for dollars or lend it after a reward video; both ways end in Hide.
 * _weapon and _isVisible guard these steps, since clicks and area events can come when nothing is
 * on offer.
 */
#include "InGame/Common/TrialWeapon/TrialWeaponVM.h"

#include "Engine/Animation/TweenAnimation.h"
#include "Engine/Effects/ParticleSystem.h"
#include "Engine/Render/Outline.h"
#include "InGame/Common/Area/StayArea.h"
#include "InGame/Controller/PlayerControllerVM.h"
#include "Shared/Service/AdService.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"
#include "Shared/Utility/ResourceUtility.h"

namespace Ravelin::InGame {

namespace {

constexpr float kScaleTime = 0.5f;

}  // namespace

REGISTER_COMPONENT(TrialWeaponVM);

void TrialWeaponVM::Describe(Fields& fields) {
  fields.Required("_meshRoot", _meshRoot);
  fields.Required("_weaponMeshRoot", _weaponMeshRoot);
  fields.Required("_stayArea", _stayArea);
  fields.Required("_outlineBehaviour", _outlineBehaviour);
  fields.Required("_popUp", _popUp);
  fields.Required("_showAnimation", _showAnimation);
  fields("_equipParticlePrefab", _equipParticlePrefab);
  fields("_localId", _localId);
}

void TrialWeaponVM::Init(std::shared_ptr<TrialWeaponModel> model) {
  // Recorded before the Hide below shrinks the root to zero, because Show needs the full scale as
  // its target.
  _originalMeshRootScale = _meshRoot->LocalScale();
  VM::Init(std::move(model));
  _popUp->Init();
  _stayArea->SetEvent();
  // _isVisible starts as true so that this first Hide passes its guard and really switches the
  // stand off.
  Hide(/*isInstant=*/true);
}

void TrialWeaponVM::Bind() {
  _prop->TrialWeaponReward().Subscribe(
      this, [this](const TrialWeaponRewardDTO* row) { UpdateWeaponData(row); });
}

void TrialWeaponVM::SetEvent() {
  _stayArea->OnStayBegin.Subscribe(this, [this] { ShowPopUp(); });
  _stayArea->OnStayEnd.Subscribe(this, [this] { _popUp->Hide(/*isInstant=*/false); });
  _popUp->OnBuy.Subscribe(this, [this] { OnBuy(); });
  _popUp->OnTry.Subscribe(this, [this] { OnTry(); });
  // The weapon may be unlocked elsewhere. If the unlock comes from this stand's own OnBuy, the
  // extra Hide stops at its guard.
  WeaponService::I().OnWeaponUnlock().Subscribe(this, [this](int id) { HideIfUnlocked(id); });
}

void TrialWeaponVM::UpdateWeaponData(const TrialWeaponRewardDTO* row) {
  // Stays null unless the weapon, its type and its stats for the level are all found. The other
  // methods take null to mean there is nothing to offer.
  _weapon = nullptr;
  if (!row) return;
  const WeaponDTO* weapon = WeaponService::I().GetWeaponDto(row->WeaponId);
  const auto* stats = WeaponService::I().GetWeaponUpgradeDto(row->WeaponId, row->WeaponLevel);
  const auto type = weapon ? ParseEnum<WeaponType>(weapon->Type) : std::nullopt;
  if (!type || !stats) return;

  _weapon = weapon;
  Destroy(_weaponMesh);
  _weaponMesh = Instantiate(ResourceUtility::GetWeaponSkin(*type), _weaponMeshRoot);
  _outlineBehaviour->SetEnabled(true);
  // Comes after the new mesh is in place, so that the outline covers it.
  _outlineBehaviour->RefreshRenderers();
  _buyCost = weapon->UnlockDollar;
  _popUp->SetWeaponName(weapon->Name);
  _popUp->SetDamage(stats->Damage);
  _popUp->SetFireRate(stats->Speed);
  _popUp->SetCost(_buyCost);
}

void TrialWeaponVM::UpdateVisibilityByWave(int wave) {
  if (!_weapon) return;
  // A set _weapon implies a row, so the row needs no null check here.
  const int spawnWave = _prop->TrialWeaponReward().Value()->SpawnWave;
  // Due in exactly one wave: with a SpawnWave of 3 the stand is hidden in wave 2, shown in 3 and
  // hidden again in 4. A negative SpawnWave keeps it hidden.
  const bool isDue = spawnWave >= 0 && wave == spawnWave;
  isDue && !WeaponService::I().IsUnlockWeapon(_weapon->WeaponId) ? Show() : Hide();
}

void TrialWeaponVM::Show() {
  if (std::exchange(_isVisible, true)) return;
  // Stops a running hide, whose completion would otherwise switch off the root that is shown here.
  Tween::Kill(_meshRoot);
  _meshRoot->GetObject().SetActive(true);
  Tween::Scale(_meshRoot, _originalMeshRootScale, kScaleTime).From(0).SetEase(Ease::OutBack);
}

void TrialWeaponVM::Hide(bool isInstant) {
  if (!std::exchange(_isVisible, false)) return;
  Tween::Kill(_meshRoot);
  // Captures the root alone, as the tween calls it later.
  const auto switchOff = [root = _meshRoot] {
    root->SetLocalScale(0);
    root->GetObject().SetActive(false);
  };
  if (isInstant) {
    switchOff();
  } else {
    Tween::Scale(_meshRoot, 0, kScaleTime).SetEase(Ease::InBack).OnComplete(switchOff);
  }
  _popUp->Hide(isInstant);
}

void TrialWeaponVM::ShowPopUp() const {
  if (!_isVisible) return;  // The circle swells once more as the stand goes.
  _popUp->Show();
  _showAnimation->Restart();
}

void TrialWeaponVM::OnBuy() {
  // The balance is checked again at the click, whatever state the button is in; an exact match is
  // enough.
  if (!_isVisible || !_weapon || WalletService::I().Dollar().Value() < _buyCost) return;
  WalletService::I().RemoveDollar(_buyCost);
  WeaponService::I().UnlockWeapon(_weapon->WeaponId);
  WeaponService::I().EquipWeapon(_weapon->WeaponId);
  PlayEquipEffect();
  Hide();
}

void TrialWeaponVM::OnTry() {
  if (!_isVisible || !_weapon) return;
  // The id is copied because _weapon may have changed when the video ends. If the wave has hidden
  // the stand by then, the weapon is still lent and Hide does nothing.
  const auto lend = [this, weaponId = _weapon->WeaponId] {
    WeaponService::I().RentWeapon(weaponId);
    PlayEquipEffect();
    Hide();
  };
  const auto report = [type = _weapon->Type] {
    AnalyticsService::I().SendRewardType(RewardVideoAdType::TrialWeapon);
    AnalyticsService::I().SendRewardWeaponTrialEvent(
        type, StageProgressService::I().GetStageIdForAnalytics());
  };
  AdService::I().ShowRewardVideoAd({this, lend}, nullptr, {this, report});
}

void TrialWeaponVM::HideIfUnlocked(int weaponId) {
  if (_weapon && _weapon->WeaponId == weaponId) Hide();
}

// Without a controller or a pawn there is no place for the effect, and it is skipped.
void TrialWeaponVM::PlayEquipEffect() const {
  const PlayerControllerModel* controller = PlayerControllerVM::Model();
  const Ref<IControllable> pawn = controller ? controller->Pawn().Value() : nullptr;
  if (pawn) ParticleSystem::PlayOnce(_equipParticlePrefab, pawn->transform().Position());
}

}  // namespace Ravelin::InGame
