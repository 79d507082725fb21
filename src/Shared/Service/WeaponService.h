#pragma once

#include <string>
#include <vector>

#include "InGame/Weapon/WeaponType.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// The weapons that the player owns, and the numbers of the one in hand. Prices and ownership
/// are for callers to check.
class WeaponService : public Singleton<WeaponService> {
 public:
  static constexpr int kNoRental = -1;

  /// Hands out the starting weapon at a first start, and takes the equipped one in hand.
  void Init();

  void UnlockWeapon(int weaponId);
  /// Unlocks the first weapon that is tied to this character level.
  void CheckUnlockWeaponByLevelUp(int level);
  bool IsUnlockWeapon(int weaponId) const { return FindOwned(weaponId) != nullptr; }
  const Subject<int>& OnWeaponUnlock() const { return _onWeaponUnlock; }
  /// The last weapon that a level-up unlocked, or 0.
  const ReadOnlyProperty<int>& UnlockByLevelUpWeaponId() const { return _unlockByLevelUpWeaponId; }

  void EquipWeapon(int weaponId);
  int EquipWeaponId() const { return _equipment->EquipWeaponId; }
  /// Also takes the weapon in hand, without equipping it.
  void UpgradeWeapon(int weaponId);
  /// 1 for a weapon that is not owned.
  int GetWeaponLevel(int weaponId) const;

  /// Lends a trial weapon until it is returned or the app ends.
  void RentWeapon(int weaponId);
  void ReturnRentWeapon();
  const ReadOnlyProperty<int>& RentWeaponId() const { return _rentWeaponId; }

  /// A weapon takes only so many upgrades by video in a row.
  bool CanUpgradeByAd(int weaponId) const;
  void AddAdContinuousUpgradeCount(int weaponId, int count = 1);
  void ResetAdContinuousUpgradeCount(int weaponId);
  void ResetAllAdContinuousUpgradeCount();

  // The weapon in hand.
  const ReadOnlyProperty<InGame::WeaponType>& CurrentWeaponType() const { return _type; }
  const ReadOnlyProperty<InGame::WeaponAnimationType>& CurrentWeaponAnimationType() const {
    return _animationType;
  }
  const ReadOnlyProperty<float>& Damage() const { return _damage; }
  /// Shots in a second.
  const ReadOnlyProperty<float>& Speed() const { return _speed; }
  const ReadOnlyProperty<float>& Distance() const { return _distance; }
  const ReadOnlyProperty<float>& AdditionalDistance() const { return _additionalDistance; }
  const ReadOnlyProperty<int>& PenetrationCount() const { return _penetrationCount; }
  const ReadOnlyProperty<float>& DamageReductionRate() const { return _damageReductionRate; }

  // Master data. What is unknown is null or empty.
  RowList<const WeaponDTO> WeaponList() const { return _weapons.Values(); }
  RowList<const WeaponUpgradeDTO> WeaponUpgradeList() const { return _upgrades.Values(); }
  const WeaponDTO* GetWeaponDto(int weaponId) const;
  const WeaponUpgradeDTO* GetWeaponUpgradeDto(int weaponId, int level) const;
  std::vector<const WeaponUpgradeDTO*> GetWeaponUpgradeList(int weaponId) const;
  std::string GetWeaponPrefabPath(InGame::WeaponType type) const;
  std::string GetWeaponSpritePath(int weaponId) const;

 private:
  void SetEquipWeaponInfo(int weaponId);
  PlayerWeaponItemDTO* FindOwned(int weaponId) const;
  bool IsRenting() const { return _rentWeaponId.Value() >= 0; }

  SavedRow<PlayerWeaponDTO> _equipment{DBModel::I().Player.PlayerWeapon};
  PlayerWeaponItemDAO& _owned = DBModel::I().Player.PlayerWeaponItem;
  const WeaponDAO& _weapons = DBModel::I().Game.Weapon;
  const WeaponUpgradeDAO& _upgrades = DBModel::I().Game.WeaponUpgrade;

  int _maxContinuousUpgradeCount = 99999;
  int _weaponIdInHand = 0;
  Property<int> _rentWeaponId{kNoRental};
  Property<int> _unlockByLevelUpWeaponId;
  Subject<int> _onWeaponUnlock;

  Property<InGame::WeaponType> _type;
  Property<InGame::WeaponAnimationType> _animationType;
  Property<float> _damage;
  Property<float> _speed;
  Property<float> _distance;
  Property<float> _additionalDistance;
  Property<int> _penetrationCount;
  Property<float> _damageReductionRate;
};

}  // namespace Ravelin
