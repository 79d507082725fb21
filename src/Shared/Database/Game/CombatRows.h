#pragma once

#include <string>

#include "Shared/Database/Base/BaseDTO.h"

// Master data of enemies, loot, weapons and growth.

namespace Shared::Database {

/// One kind of enemy.
struct EnemyDTO : MasterVO {
  int Id = 0;
  int EnemyId = 0;
  std::string PrefabPath;
  float Health = 0;
  float WalkSpeed = 0;
  float PlayerHitDamage = 0;
  float PropHitDamage = 0;  // Against gates and the like.
  int CanChase = 0;
  float TurnSpeed = 0;  // Unused.
  int Experience = 0;
  int DropItemDataId = 0;  // The DropItemId of its loot.
};

/// One entry of a loot list. The rows that share a DropItemId are the list.
struct DropItemDataDTO : MasterVO {
  int Id = 0;
  int DropItemId = 0;
  std::string ItemType;  // A drop template's name.
  float DropRate = 0;    // 0 to 1.
  int AmountMin = 0;
  int AmountMax = 0;
  int ParameterId = 0;  // A chest id or a weapon id, as the template needs.
};

/// One kind of chest.
struct ChestDTO : MasterVO {
  int Id = 0;
  int ChestId = 0;
  int DropItemDataId = 0;  // The DropItemId of its contents.
  int IsOpenByAd = 0;
  std::string SkinId;  // A model template's name.
};

/// Part of the data format; turret spots are placed in stage templates instead.
struct FieldTurretShopDTO : MasterVO {
  int Id = 0;
  int FieldId = 0;
  int ShopId = 0;
  float BuyPositionX = 0;
  float BuyPositionY = 0;
  float BuyPositionZ = 0;
  float BuyRotationX = 0;
  float BuyRotationY = 0;
  float BuyRotationZ = 0;
  float UpgragePositionX = 0;
  float UpgragePositionY = 0;
  float UpgragePositionZ = 0;
};

/// One step of a turret spot. The rows that share a ShopId, in order, are its ladder.
struct TurretShopUpgradeDTO : MasterVO {
  int Id = 0;
  int ShopId = 0;
  int TurretId = 0;
  int Price = 0;
};

/// One kind of turret.
struct TurretDTO : MasterVO {
  int Id = 0;
  int TurretId = 0;  // Never 0, which means none.
  std::string Type;  // Unused.
  std::string PrefabPath;
  float Distance = 0;
  float Damage = 0;
  float Firerate = 0;
  float Speed = 0;
  float Accuracy = 0;
  int PenetrationCount = 0;
  float ReductionRate = 0;
  float ChainDistance = 0;
};

/// The weapon lent at one trial stand.
struct TrialWeaponRewardDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  int LocalId = 0;  // The stand within its stage.
  int WeaponId = 0;
  int WeaponLevel = 0;
  int SpawnWave = 0;  // Negative for never.
};

/// One weapon, and how it is unlocked and shown.
struct WeaponDTO : MasterVO {
  int Id = 0;
  int WeaponId = 0;
  std::string Type;           // A WeaponType.
  std::string AnimationType;  // A WeaponAnimationType.
  std::string Name;
  std::string ImagePath;
  std::string PrefabPath;
  std::string ItemPath;  // The template of its pick-up.
  std::string Desc;
  int UnlockLevel = 0;
  int UnlockDollar = 0;
  std::string ItemParticleType;
  std::string UnlockConditionText;
  int SortOrder = 0;
  int IsVisible = 0;
};

/// A weapon's strength at one level, and the price of the next.
struct WeaponUpgradeDTO : MasterVO {
  int Id = 0;
  int WeaponId = 0;
  int Level = 0;
  int Coin = 0;
  int Dollar = 0;
  float Damage = 0;
  float Speed = 0;
  float Distance = 0;
  float AddProjectileDistance = 0;
  int MaxPenetrationCount = 0;
  float DamageRedutionRate = 0;
  int CanUpgradeByAd = 0;
};

/// The experience that leads from one level to the next.
struct CharacterLevelDTO : MasterVO {
  int Id = 0;
  int Level = 0;
  int Exp = 0;
};

/// The character's strength after a number of upgrades, and the price of the next.
struct CharacterStatusDTO : MasterVO {
  int Id = 0;
  int UpgradeCount = 0;
  int Coin = 0;
  float MaxHp = 0;
  float Recovery = 0;
  float Speed = 0;
};

/// One character skin.
struct SkinDTO : MasterVO {
  int Id = 0;
  int SkinId = 0;
  std::string SkinName;  // Unused.
};

/// A drone's strength at one status level.
struct DroneDTO : MasterVO {
  int Id = 0;
  int DroneId = 0;
  int StatusId = 0;
  std::string PrefabName;
  std::string SkinName;  // Unused.
  float Damage = 0;
  float FireRate = 0;
  float MoveSpeed = 0;
  float LookSpeed = 0;
  float AttackRange = 0;
};

}  // namespace Shared::Database
