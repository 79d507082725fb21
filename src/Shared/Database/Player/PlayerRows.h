#pragma once

#include <cstdint>
#include <string>

#include "Shared/Database/Base/BaseDTO.h"

// The save. Add a field only at the end of its row: older saves gain columns by count.
// 64-bit times are seconds of the app clock; dates in text are "yyyy-M-d H:mm:ss".

namespace Shared::Database {

/// The player's switches and what the app remembers between starts.
struct PlayerInfoDTO : PlayerBaseDTO {
  int Id = 0;
  std::string OldAppVersion = "0.0.0";  // As of the previous start.
  int GameVersion = 0;                  // Of the stored game master; 0 forces a download.
  float SeVolume = 0;                   // Unused.
  float BgmVolume = 0;                  // Unused.
  bool EnableReview = false;
  bool EnableNoti = false;
  bool EnableSound = false;
  bool EnableVibe = false;
  int Key = 0;                    // Unused.
  int Coin = 0;                   // The framework's counter, not the wallet.
  bool IsTutorial = false;        // Unused.
  bool IsPushOnAppealed = false;  // Unused.
  std::string PlayerName;         // Unused.
  bool IsAgreeServiceTerms = false;
  int64_t LastFullScreenAdWatchedAt = 0;
  std::string MasterEnv;               // "0" until the row is first filled.
  int PlayerSkinId = 0;                // Unused.
  int PlayerNormalSkinParamCount = 0;  // Unused.
  int64_t GameStartedAt = 0;
  bool IsShareMyData = false;
  int WatchedHomeCoinRewardAdCount = 0;
  int64_t ShopUnlockTime = 0;
};

/// Counters that analytics events carry.
struct PlayerAnalyticsDTO : PlayerBaseDTO {
  int Id = 0;
  int InGamePlayCount = 0;
  int OutGameStartUpCount = 0;
  int OutGameSkinUnlockCount = 0;  // Unused.
  int AppStartCount = 0;
};

/// A once-only analytics event that has been sent.
struct PlayerAnalyticsSentEventDTO : PlayerBaseDTO {
  int Id = 0;
  std::string EventName;
};

/// One real-money purchase and how far it got.
struct PlayerReceiptDTO : PlayerBaseDTO {
  int Id = 0;
  int IapId = 0;
  int Status = 0;  // A PurchaseStatus.
  std::string ProductId;
  std::string TransactionId;  // "0" while unknown.
  std::string Receipt;        // "0" while unknown.
  std::string CreatedDate;
  std::string UpdatedDate;
};

/// The lasting and the time-limited perks that were bought.
struct PlayerPurchaseProductDTO : PlayerBaseDTO {
  int Id = 0;
  bool NoAds = false;
  bool IsLimitedNoAds = false;
  int64_t LimitedNoAdsEndTime = 0;
  bool CoinDropRateUp = false;
  bool IsLimitedCoinDropRateUp = false;
  int64_t LimitedCoinDropRateUpEndTime = 0;
};

/// A real-money product that was bought, and how often.
struct PlayerPurchaserShopDTO : PlayerBaseDTO {
  int Id = 0;
  int IapId = 0;
  std::string CreatedDate;  // Of the latest purchase.
  int PurchaseCount = 0;
};

/// When the free daily coins were last taken.
struct PlayerFreeShopDTO : PlayerBaseDTO {
  int Id = 0;
  int64_t DailyCoinReciveTime = 0;
};

/// How many video rewards were taken since each daily reset.
struct PlayerAdShopDTO : PlayerBaseDTO {
  int Id = 0;
  int CoinRewardCount = 0;
  int64_t LastResetTime = 0;  // Of the coin count.
  int DollarRewardCount = 0;
  int64_t DollarLastResetTime = 0;
};

/// Part of the save format; the game adds no rows.
struct PlayerLimitedShopDTO : PlayerBaseDTO {
  int Id = 0;
  int IapId = 0;
  int64_t EndTime = 0;
  int64_t CoolTime = 0;
};

/// Part of the save format; the game adds no rows.
struct PlayerPurchaserPopupDTO : PlayerBaseDTO {
  int Id = 0;
  int IapId = 0;
  bool DisablePopup = false;
};

/// The player's money.
struct PlayerWalletDTO : PlayerBaseDTO {
  int Id = 0;
  int Coin = 0;
  int Dollar = 0;
};

/// The character's growth.
struct PlayerStatusDTO : PlayerBaseDTO {
  int Id = 0;
  int Level = 0;
  int Exp = 0;  // Toward the next level.
  int UpgradeCount = 0;
};

/// The weapon in hand.
struct PlayerWeaponDTO : PlayerBaseDTO {
  int Id = 0;
  int EquipWeaponId = 0;
};

/// An unlocked weapon.
struct PlayerWeaponItemDTO : PlayerBaseDTO {
  int Id = 0;
  int WeaponId = 0;
  int Level = 0;
  int AdContinuousUpgradeCount = 0;  // Upgrades in a row that videos paid for.
};

/// Where the player stands on the road.
struct PlayerStageProgressDTO : PlayerBaseDTO {
  int Id = 0;
  int Stage = 0;  // Position in the field of the next stage to fight.
  int Wave = 0;
  int LoopCount = 0;  // Capped by the parameter max_loop_count.
  int RawLoopCount = 0;
  int Field = 0;  // A layout id.
};

/// The base camp's growth.
struct PlayerBaseCampDTO : PlayerBaseDTO {
  int Id = 0;
  int UpgradeLevel = 0;
};

/// Whether one tutorial task is done.
struct PlayerTutorialTaskDTO : PlayerBaseDTO {
  int Id = 0;
  bool IsCompleted = false;
  int TutorialId = 0;  // A TutorialTaskType.
};

/// The turret built on one spot.
struct PlayerTurretShopDTO : PlayerBaseDTO {
  int Id = 0;
  int LocalId = 0;  // The spot within its stage.
  int Stage = 0;    // A stage id.
  int Level = 0;
};

/// When the player was last active, for the interstitial grace tickets.
struct PlayerInterCoolDownDTO : PlayerBaseDTO {
  int Id = 0;
  int64_t LastActiveDate = 0;
};

/// Whether the drone is owned or rented.
struct PlayerDroneDTO : PlayerBaseDTO {
  int Id = 0;
  bool IsOwned = false;
  int64_t EndTime = 0;  // Of a rental.
};

/// The boost tickets in hand.
struct PlayerStatusUpgradeRewardTicketDTO : PlayerBaseDTO {
  int Id = 0;
  int64_t LastActiveDate = 0;
  int TicketCount = 0;
};

/// The level of one skin.
struct PlayerSkinDTO : PlayerBaseDTO {
  int Id = 0;
  int SkinId = 0;
  int Level = 0;
};

/// The rest of one pack's offer popup. Row 1 is seeded; the others are added beside it.
struct PlayerPackPopupCoolDownDTO : PlayerBaseDTO {
  int Id = 0;  // The id of the pack's shop row.
  bool IsCoolDown = false;
  int64_t LastCoolDownBeginDate = 0;
};

}  // namespace Shared::Database
