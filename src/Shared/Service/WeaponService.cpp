/*
 * Tracks which weapons are owned, equipped, rented and in hand, and publishes the type and numbers
 * of the one in hand. The equipped weapon and the owned rows are saved, while the rental and the
 * weapon in hand live in memory only. Equipping, upgrading, renting and returning all go through
 * SetEquipWeaponInfo, which joins the weapon's master row with the upgrade row for its level. Init
 * has to run before the published numbers are read, and it also loads the limit on upgrades by
 * video.
 */
#include "Shared/Service/WeaponService.h"

#include "Engine/Core/EnumName.h"
#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/StageProgressService.h"
#include "Shared/Utility/Extention/EnumExt.h"
#include "Shared/Utility/Saturate.h"

namespace Ravelin {
namespace {

constexpr int kStartingWeaponId = 1;
constexpr int kFirstLevel = 1;

template <class TEnum>
void SetByName(Property<TEnum>& property, const std::string& name) {
  // A name that the enum lacks leaves the property at its previous value.
  if (const auto member = EnumExt::TryParse<TEnum>(name)) property.Set(*member);
}

}  // namespace

void WeaponService::Init() {
  // Unlocking comes before equipping, because the numbers depend on the owned level. If the saved
  // row already names weapon 1, EquipWeapon still loads it, as `_weaponIdInHand` starts at 0.
  if (_owned.Values().empty()) {
    UnlockWeapon(kStartingWeaponId);
    EquipWeapon(kStartingWeaponId);
  } else if (GetWeaponDto(EquipWeaponId())) {
    SetEquipWeaponInfo(EquipWeaponId());
  } else {
    // A first start was cut short between its two saves, or the weapon has left the game.
    EquipWeapon(_owned.Values().front().WeaponId);
  }
  _maxContinuousUpgradeCount = ParameterService::I().GetInt("weapon_continuous_upgrade_count");
}

void WeaponService::UnlockWeapon(int weaponId) {
  // Keeps one row per weapon: a repeated unlock neither resets the level nor emits again.
  if (IsUnlockWeapon(weaponId)) return;
  _owned.Add({.Id = _owned.CreateIndex(), .WeaponId = weaponId, .Level = kFirstLevel});
  _owned.SaveAll();
  _onWeaponUnlock.Emit(weaponId);
}

void WeaponService::CheckUnlockWeaponByLevelUp(int level) {
  // Only the first row for this level counts. If that weapon is already owned, nothing is
  // unlocked.
  const auto* weapon = _weapons.Find([&](const auto& row) { return row.UnlockLevel == level; });
  if (!weapon || IsUnlockWeapon(weapon->WeaponId)) return;
  UnlockWeapon(weapon->WeaponId);
  // Set after UnlockWeapon has emitted, so a listener of OnWeaponUnlock still reads the previous
  // value here.
  _unlockByLevelUpWeaponId.Set(weapon->WeaponId);
}

void WeaponService::EquipWeapon(int weaponId) {
  if (weaponId != EquipWeaponId()) {
    _equipment.Store(&PlayerWeaponDTO::EquipWeaponId, weaponId);
    // Needs no rental check: the newly equipped weapon goes in hand even during a rental. Only
    // equipping the same weapon again leaves a rented one in hand.
    SetEquipWeaponInfo(weaponId);
  } else if (weaponId != _weaponIdInHand && !IsRenting()) {
    // An upgrade has put another weapon in hand.
    SetEquipWeaponInfo(weaponId);
  }
}

void WeaponService::UpgradeWeapon(int weaponId) {
  PlayerWeaponItemDTO* item = FindOwned(weaponId);
  if (!item) return;
  item->Level = SaturatingAdd(item->Level, 1);
  _owned.SaveAll();
  // The level must be raised first, since this call looks the numbers up by the owned level: going
  // from 3 to 4 publishes the row for level 4.
  SetEquipWeaponInfo(weaponId);
  const WeaponDTO* row = GetWeaponDto(weaponId);
  AnalyticsService::I().SendWeaponUpgradeEvent(row ? row->Type : "Unknown", item->Level,
                                               StageProgressService::I().GetStageIdForAnalytics());
}

int WeaponService::GetWeaponLevel(int weaponId) const {
  const PlayerWeaponItemDTO* item = FindOwned(weaponId);
  return item ? item->Level : kFirstLevel;
}

void WeaponService::RentWeapon(int weaponId) {
  _rentWeaponId.Set(weaponId);
  // The saved equipment stays as it is, which is what ReturnRentWeapon goes back to. A rented
  // weapon that is not owned gets the numbers of level 1.
  SetEquipWeaponInfo(weaponId);
}

void WeaponService::ReturnRentWeapon() {
  if (!IsRenting()) return;
  _rentWeaponId.Set(kNoRental);
  SetEquipWeaponInfo(EquipWeaponId());
}

bool WeaponService::CanUpgradeByAd(int weaponId) const {
  const PlayerWeaponItemDTO* item = FindOwned(weaponId);
  // With a limit of 3, counts 0 to 2 pass and 3 is refused. The upgrade row is that of the current
  // level, not the next.
  if (!item || item->AdContinuousUpgradeCount >= _maxContinuousUpgradeCount) return false;
  const WeaponUpgradeDTO* upgrade = GetWeaponUpgradeDto(weaponId, item->Level);
  return upgrade && upgrade->CanUpgradeByAd > 0;
}

void WeaponService::AddAdContinuousUpgradeCount(int weaponId, int count) {
  PlayerWeaponItemDTO* item = FindOwned(weaponId);
  if (!item) return;
  item->AdContinuousUpgradeCount = SaturatingAdd(item->AdContinuousUpgradeCount, count);
  _owned.SaveAll();
}

void WeaponService::ResetAdContinuousUpgradeCount(int weaponId) {
  PlayerWeaponItemDTO* item = FindOwned(weaponId);
  if (!item) return;
  item->AdContinuousUpgradeCount = 0;
  _owned.SaveAll();
}

void WeaponService::ResetAllAdContinuousUpgradeCount() {
  for (PlayerWeaponItemDTO& item : _owned.Values())
    item.AdContinuousUpgradeCount = 0;
  _owned.SaveAll();
}

const WeaponDTO* WeaponService::GetWeaponDto(int weaponId) const {
  return _weapons.Find([&](const auto& row) { return row.WeaponId == weaponId; });
}

const WeaponUpgradeDTO* WeaponService::GetWeaponUpgradeDto(int weaponId, int level) const {
  return _upgrades.Find(
      [&](const auto& row) { return row.WeaponId == weaponId && row.Level == level; });
}

std::vector<const WeaponUpgradeDTO*> WeaponService::GetWeaponUpgradeList(int weaponId) const {
  return _upgrades.Where([&](const auto& row) { return row.WeaponId == weaponId; });
}

std::string WeaponService::GetWeaponPrefabPath(InGame::WeaponType type) const {
  // The table holds the type as text, so it is compared with the name of the enum member.
  const auto* weapon = _weapons.Find([&](const auto& row) { return row.Type == EnumName(type); });
  return weapon ? weapon->PrefabPath : "";
}

std::string WeaponService::GetWeaponSpritePath(int weaponId) const {
  const WeaponDTO* weapon = GetWeaponDto(weaponId);
  return weapon ? "Sprites/Weapon/" + weapon->ImagePath : "";
}

void WeaponService::SetEquipWeaponInfo(int weaponId) {
  const WeaponDTO* weapon = GetWeaponDto(weaponId);
  // An unknown id changes nothing: the previous weapon stays in hand with its numbers.
  if (!weapon) return;
  _weaponIdInHand = weaponId;
  SetByName(_type, weapon->Type);
  SetByName(_animationType, weapon->AnimationType);

  const WeaponUpgradeDTO* upgrade = GetWeaponUpgradeDto(weaponId, GetWeaponLevel(weaponId));
  // A level without an upgrade row keeps the numbers published last.
  if (!upgrade) return;
  _damage.Set(upgrade->Damage);
  _speed.Set(upgrade->Speed);
  _distance.Set(upgrade->Distance);
  _additionalDistance.Set(upgrade->AddProjectileDistance);
  _penetrationCount.Set(upgrade->MaxPenetrationCount);
  _damageReductionRate.Set(upgrade->DamageRedutionRate);
}

// The row can be changed although the method is const, because `_owned` is a reference. Whoever
// changes it must call SaveAll to keep the change.
PlayerWeaponItemDTO* WeaponService::FindOwned(int weaponId) const {
  return _owned.Find([&](const auto& row) { return row.WeaponId == weaponId; });
}

}  // namespace Ravelin
