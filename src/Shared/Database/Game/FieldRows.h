#pragma once

#include <string>

#include "Shared/Database/Base/BaseDTO.h"

// Master data of fields, stages and waves. Waves count from 0.

namespace Shared::Database {

/// The three boosts of one offer, as names of cell templates.
struct StatusUpgradeRewardDTO : MasterVO {
  int Id = 0;
  int UpgradeId = 0;
  std::string UpgradeTypeA;
  std::string UpgradeTypeB;
  std::string UpgradeTypeC;
};

/// A wave that brings a boost offer.
struct WaveStatusUpgradeRewardDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  int WaveId = 0;
  int UpgradeId = 0;
};

/// One stage of a field. A field's rows, in order, are its road.
struct MapLayoutDTO : MasterVO {
  int Id = 0;
  int LayoutId = 0;  // The field.
  int StageId = 0;
  float PositionX = 0;  // Unused.
  float PositionY = 0;  // Unused.
  float PositionZ = 0;  // Unused.
  int ShowStageId = 0;  // The stage exists from this position of the player...
  int HideStageId = 0;  // ...up to, but not at, this one.
};

/// One level of the base camp. The first row is level 0.
struct BaseCampDTO : MasterVO {
  int Id = 0;
  int Level = 0;  // Unused.
  float Health = 0;
  int HealAmount = 0;    // Health a second.
  int HealPrice = 0;     // Coins a second.
  int UpgradePrice = 0;  // Of the next level.
};

/// One stage: its template, its reward and what changes on reaching it.
struct StageDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  int IsCheckPoint = 0;            // 1 if the base camp can move here.
  int FieldSpawnerId = 0;          // Unused.
  int FieldTurretShopId = 0;       // Unused.
  int FirstFieldEnemyId = 0;       // Unused.
  std::string FirstEnemyState;     // Unused.
  int LastFieldEnemyId = 0;        // Unused.
  std::string LastEnemyState;      // Unused.
  float BasePositionX = 0;         // Unused.
  float BasePositionY = 0;         // Unused.
  float BasePositionZ = 0;         // Unused.
  float PlayerSpawnPositionX = 0;  // Unused.
  float PlayerSpawnPositionY = 0;  // Unused.
  float PlayerSpawnPositionZ = 0;  // Unused.
  float BattlePositionX = 0;       // Unused.
  float BattlePositionY = 0;       // Unused.
  float BattlePositionZ = 0;       // Unused.
  int Coin = 0;                    // Paid for winning.
  int IsShowResultAd = 0;
  std::string PrefabName;
  int PlayBossIntro = 0;      // 1 announces the boss after the win.
  float MinReleaseDelay = 0;  // Seconds until the first field enemies move.
  float MaxReleaseDelay = 0;  // Spread on top of that.
  int BaseCampLevel = 0;
  int DroneStatusLevel = 0;
};

/// The world-map camera's flight for one stage.
struct WorldMapDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  float StartCameraPositionX = 0;
  float StartCameraPositionY = 0;
  float StartCameraPositionZ = 0;
  float EndCameraPositionX = 0;
  float EndCameraPositionY = 0;
  float EndCameraPositionZ = 0;
};

/// The interstitials of one wave.
struct WaveInterAdDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  int WaveId = 0;
  int IsShowStart = 0;
  int IsShowEnd = 0;
  float InterAdTimer = 0;  // Seconds between those during the wave.
};

/// The coins offered for a video, by stage and by videos already watched.
struct HomeCoinRewardDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  int WatchedAdCount = 0;
  int Coin = 0;
  int RequiredCoinLeft = 0;  // Offered while the wallet holds less.
};

/// Part of the data format; nests are placed in stage templates instead.
struct FieldSpawnerDTO : MasterVO {
  int Id = 0;
  int FieldId = 0;
  int SpawnDataId = 0;
  float PositionX = 0;
  float PositionY = 0;
  float PositionZ = 0;
  float RotationX = 0;
  float RotationY = 0;
  float RotationZ = 0;
};

/// One burst of enemies from a nest.
struct SpawnerDTO : MasterVO {
  int Id = 0;
  int SpawnerId = 0;  // The nest's id + 1000 * loop.
  int Wave = 0;
  int EnemyId = 0;
  int Count = 0;
  float BeginTime = 0;  // Seconds into the wave.
  float Duration = 0;   // Seconds that the burst takes.
};

/// When a stage lets its boss loose.
struct StageBossDTO : MasterVO {
  int Id = 0;
  int StageId = 0;
  int Wave = 0;
  float ReleaseAt = 0;      // Share of the wave that has spawned, 0 to 1.
  std::string DisplayName;  // Unused.
};

/// Part of the data format; field enemies are placed in stage templates instead.
struct FieldEnemyDTO : MasterVO {
  int Id = 0;
  int FieldId = 0;
  int EnemyId = 0;
  float PositionX = 0;
  float PositionY = 0;
  float PositionZ = 0;
  float RotationX = 0;
  float RotationY = 0;
  float RotationZ = 0;
};

}  // namespace Shared::Database
