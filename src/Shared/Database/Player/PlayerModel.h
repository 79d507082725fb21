/*
 * Gathers the tables of the save in one model, each a PlayerBaseDAO over its own row struct and
 * reached through a public member. Init checks the database and reads the tables that exist before
 * it initialises any of them, so seeding waits until all the reads have succeeded. Tables marked
 * kSingleRow are then given a first row if empty, while the others may hold no rows at all.
 */
#pragma once

#include "Shared/Database/Base/BaseModel.h"
#include "Shared/Database/Player/PlayerBaseDAO.h"
#include "Shared/Database/Player/PlayerRows.h"

namespace Shared::Database {

using PlayerInfoDAO = PlayerBaseDAO<PlayerInfoDTO>;
using PlayerAnalyticsDAO = PlayerBaseDAO<PlayerAnalyticsDTO>;
using PlayerAnalyticsSentEventDAO = PlayerBaseDAO<PlayerAnalyticsSentEventDTO>;
using PlayerReceiptDAO = PlayerBaseDAO<PlayerReceiptDTO>;
using PlayerPurchaseProductDAO = PlayerBaseDAO<PlayerPurchaseProductDTO>;
using PlayerPurchaserShopDAO = PlayerBaseDAO<PlayerPurchaserShopDTO>;
using PlayerFreeShopDAO = PlayerBaseDAO<PlayerFreeShopDTO>;
using PlayerAdShopDAO = PlayerBaseDAO<PlayerAdShopDTO>;
using PlayerLimitedShopDAO = PlayerBaseDAO<PlayerLimitedShopDTO>;
using PlayerPurchaserPopupDAO = PlayerBaseDAO<PlayerPurchaserPopupDTO>;
using PlayerWalletDAO = PlayerBaseDAO<PlayerWalletDTO>;
using PlayerStatusDAO = PlayerBaseDAO<PlayerStatusDTO>;
using PlayerWeaponDAO = PlayerBaseDAO<PlayerWeaponDTO>;
using PlayerWeaponItemDAO = PlayerBaseDAO<PlayerWeaponItemDTO>;
using PlayerStageProgressDAO = PlayerBaseDAO<PlayerStageProgressDTO>;
using PlayerBaseCampDAO = PlayerBaseDAO<PlayerBaseCampDTO>;
using PlayerTutorialTaskDAO = PlayerBaseDAO<PlayerTutorialTaskDTO>;
using PlayerTurretShopDAO = PlayerBaseDAO<PlayerTurretShopDTO>;
using PlayerInterCoolDownDAO = PlayerBaseDAO<PlayerInterCoolDownDTO>;
using PlayerDroneDAO = PlayerBaseDAO<PlayerDroneDTO>;
using PlayerStatusUpgradeRewardTicketDAO = PlayerBaseDAO<PlayerStatusUpgradeRewardTicketDTO>;
using PlayerSkinDAO = PlayerBaseDAO<PlayerSkinDTO>;
using PlayerPackPopupCoolDownDAO = PlayerBaseDAO<PlayerPackPopupCoolDownDTO>;

/// The tables of the save.
class PlayerModel : public BaseModel {
 public:
  // Defined out of line, so the initializers of the members below are compiled in PlayerModel.cpp,
  // which includes RowReflection.h.
  PlayerModel();

  /// Creates, migrates and seeds the tables, unless the file holds something unreadable.
  bool Init() override;

  // Members are built in the order written here and receive the model while it is still under
  // construction; only its BaseModel part is complete by then.
  PlayerInfoDAO PlayerInfo{*this, kSingleRow};
  PlayerAnalyticsDAO PlayerAnalytics{*this, kSingleRow};
  PlayerAnalyticsSentEventDAO PlayerAnalyticsSentEvent{*this};
  // CreateIndex gives the number of cached rows plus one, which is a free id only while ids run
  // from 1 without gaps: after three rows it gives 4.
  PlayerReceiptDAO PlayerReceipt{*this};
  PlayerPurchaseProductDAO PlayerPurchaseProduct{*this, kSingleRow};
  PlayerPurchaserShopDAO PlayerPurchaserShop{*this};
  PlayerFreeShopDAO PlayerFreeShop{*this, kSingleRow};
  PlayerAdShopDAO PlayerAdShop{*this, kSingleRow};
  PlayerLimitedShopDAO PlayerLimitedShop{*this};
  PlayerPurchaserPopupDAO PlayerPurchaserPopup{*this};
  PlayerWalletDAO PlayerWallet{*this, kSingleRow};
  PlayerStatusDAO PlayerStatus{*this, kSingleRow};
  PlayerWeaponDAO PlayerWeapon{*this, kSingleRow};
  PlayerWeaponItemDAO PlayerWeaponItem{*this};
  PlayerStageProgressDAO PlayerStageProgress{*this, kSingleRow};
  PlayerBaseCampDAO PlayerBaseCamp{*this, kSingleRow};
  PlayerTutorialTaskDAO PlayerTutorialTask{*this};
  // A spot is identified by Stage and LocalId together, since LocalId repeats from stage to stage.
  PlayerTurretShopDAO PlayerTurretShop{*this};
  PlayerInterCoolDownDAO PlayerInterCoolDown{*this, kSingleRow};
  PlayerDroneDAO PlayerDrone{*this, kSingleRow};
  PlayerStatusUpgradeRewardTicketDAO PlayerStatusUpgradeRewardTicket{*this, kSingleRow};
  PlayerSkinDAO PlayerSkin{*this};
  // CreateIndex does not suit this table, because a row's id is that of the pack's shop row: with
  // rows 1 and 7 cached it would give 3, whatever the pack.
  PlayerPackPopupCoolDownDAO PlayerPackPopupCoolDown{*this, kSingleRow};
};

}  // namespace Shared::Database
