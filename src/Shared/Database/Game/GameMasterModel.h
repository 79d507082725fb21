/*
 * Groups the game's configuration tables into one model, so that they are filled from one document
 * and stored together. Each table pairs a row struct with MasterDAO, which makes its rows const
 * and gives it the JSON loading and the drop-and-rewrite of MasterTable. The tables are members,
 * built with a reference to the model that holds them. Rows refer to one another by plain ids, and
 * in several tables the order of the rows carries meaning too.
 */
#pragma once

#include "Shared/Database/Game/CombatRows.h"
#include "Shared/Database/Game/FieldRows.h"
#include "Shared/Database/Game/ShopRows.h"
#include "Shared/Database/Game/TextRows.h"
#include "Shared/Database/Master/MasterDAO.h"
#include "Shared/Database/Master/MasterModel.h"

namespace Shared::Database {

using StatusUpgradeRewardDAO = MasterDAO<StatusUpgradeRewardDTO>;
using WaveStatusUpgradeRewardDAO = MasterDAO<WaveStatusUpgradeRewardDTO>;
using MapLayoutDAO = MasterDAO<MapLayoutDTO>;
using BaseCampDAO = MasterDAO<BaseCampDTO>;
using StageDAO = MasterDAO<StageDTO>;
using WorldMapDAO = MasterDAO<WorldMapDTO>;
using WaveInterAdDAO = MasterDAO<WaveInterAdDTO>;
using HomeCoinRewardDAO = MasterDAO<HomeCoinRewardDTO>;
using FieldSpawnerDAO = MasterDAO<FieldSpawnerDTO>;
using SpawnerDAO = MasterDAO<SpawnerDTO>;
using StageBossDAO = MasterDAO<StageBossDTO>;
using FieldEnemyDAO = MasterDAO<FieldEnemyDTO>;
using EnemyDAO = MasterDAO<EnemyDTO>;
using DropItemDataDAO = MasterDAO<DropItemDataDTO>;
using ChestDAO = MasterDAO<ChestDTO>;
using FieldTurretShopDAO = MasterDAO<FieldTurretShopDTO>;
using TurretShopUpgradeDAO = MasterDAO<TurretShopUpgradeDTO>;
using TurretDAO = MasterDAO<TurretDTO>;
using TrialWeaponRewardDAO = MasterDAO<TrialWeaponRewardDTO>;
using WeaponDAO = MasterDAO<WeaponDTO>;
using WeaponUpgradeDAO = MasterDAO<WeaponUpgradeDTO>;
using CharacterLevelDAO = MasterDAO<CharacterLevelDTO>;
using CharacterStatusDAO = MasterDAO<CharacterStatusDTO>;
using SkinDAO = MasterDAO<SkinDTO>;
using DroneDAO = MasterDAO<DroneDTO>;
using WordDAO = MasterDAO<WordDTO>;
using ParameterDAO = MasterDAO<ParameterDTO>;
using TenjinEventDAO = MasterDAO<TenjinEventDTO>;
using PushDAO = MasterDAO<PushDTO>;
using IapProductDAO = MasterDAO<IapProductDTO>;
using ShopDAO = MasterDAO<ShopDTO>;
using ShopPackDAO = MasterDAO<ShopPackDTO>;
using ShopStageProgressPackDAO = MasterDAO<ShopStageProgressPackDTO>;
using ShopPackDetailDAO = MasterDAO<ShopPackDetailDTO>;
using ShopParameterDAO = MasterDAO<ShopParameterDTO>;
using PurchaserPopupTimingDAO = MasterDAO<PurchaserPopupTimingDTO>;
using GdprPartnerLinkDAO = MasterDAO<GdprPartnerLinkDTO>;

/// The tables of the game's configuration.
class GameMasterModel : public MasterModel {
 public:
  GameMasterModel();

  // A table added here has to be a MasterDAO, because MasterModel casts its tables to MasterTable
  // without a check. The base class is complete before these initialisers run, so they can be
  // handed *this.
  StatusUpgradeRewardDAO StatusUpgradeReward{*this};
  WaveStatusUpgradeRewardDAO WaveStatusUpgradeReward{*this};
  // A stage with ShowStageId 2 and HideStageId 5 exists while the player is at 2, 3 or 4.
  MapLayoutDAO MapLayout{*this};
  // The level is the row's position, so a row put in the middle shifts the levels of those after
  // it.
  BaseCampDAO BaseCamp{*this};
  StageDAO Stage{*this};
  WorldMapDAO WorldMap{*this};
  WaveInterAdDAO WaveInterAd{*this};
  HomeCoinRewardDAO HomeCoinReward{*this};
  FieldSpawnerDAO FieldSpawner{*this};
  // In loop 2 the nest with id 7 takes the rows whose SpawnerId is 2007.
  SpawnerDAO Spawner{*this};
  StageBossDAO StageBoss{*this};
  FieldEnemyDAO FieldEnemy{*this};
  EnemyDAO Enemy{*this};
  // Enemy and Chest both point here through DropItemDataId, which matches DropItemId and not Id.
  DropItemDataDAO DropItemData{*this};
  ChestDAO Chest{*this};
  FieldTurretShopDAO FieldTurretShop{*this};
  TurretShopUpgradeDAO TurretShopUpgrade{*this};
  TurretDAO Turret{*this};
  TrialWeaponRewardDAO TrialWeaponReward{*this};
  WeaponDAO Weapon{*this};
  WeaponUpgradeDAO WeaponUpgrade{*this};
  CharacterLevelDAO CharacterLevel{*this};
  CharacterStatusDAO CharacterStatus{*this};
  SkinDAO Skin{*this};
  DroneDAO Drone{*this};
  WordDAO Word{*this};
  ParameterDAO Parameter{*this};
  TenjinEventDAO TenjinEvent{*this};
  PushDAO Push{*this};
  IapProductDAO IapProduct{*this};
  ShopDAO Shop{*this};
  ShopPackDAO ShopPack{*this};
  ShopStageProgressPackDAO ShopStageProgressPack{*this};
  ShopPackDetailDAO ShopPackDetail{*this};
  ShopParameterDAO ShopParameter{*this};
  PurchaserPopupTimingDAO PurchaserPopupTiming{*this};
  GdprPartnerLinkDAO GdprPartnerLink{*this};
};

}  // namespace Shared::Database
