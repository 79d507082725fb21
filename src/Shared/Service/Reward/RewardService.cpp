/*
 * Applies a reward by passing it to the service that owns that part of the player's state, and
 * maps kinds of reward to icon paths. The limited kinds share one term, read from the parameters
 * at each grant.
 */
#include "Shared/Service/Reward/RewardService.h"

#include "Shared/Service/DroneService.h"
#include "Shared/Service/OutGame/PlayerSkinService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/Purchase/PlayerPurchaseProductService.h"
#include "Shared/Service/WalletService.h"
#include "Shared/Service/WeaponService.h"

namespace Ravelin {

void RewardService::Recive(RewardType type, int id, int count) const {
  PlayerPurchaseProductService& perks = PlayerPurchaseProductService::I();
  switch (type) {
    case RewardType::Coin:
      return WalletService::I().AddCoin(count);
    case RewardType::Dollar:
      return WalletService::I().AddDollar(count);
    case RewardType::Weapon:
      // A weapon is only unlocked, so the count plays no part.
      return WeaponService::I().UnlockWeapon(id);
    case RewardType::Skin:
      // Here the count is a level, not an amount: id 3 with count 2 sets skin 3 to level 2.
      return PlayerSkinService::I().SetLevel(id, count);
    case RewardType::NoAds:
      return perks.SetNoAds();
    case RewardType::NoAds_Limited:
      return perks.SetLimitedNoAds(GetLimitedTerm());
    case RewardType::CoinDropRateUp:
      return perks.SetCoinDropRateUp();
    case RewardType::CoinDropRateUp_Limited:
      return perks.SetLimitedCoinDropRateUp(GetLimitedTerm());
    case RewardType::Drone:
      return DroneService::I().ActivateDrone();
    case RewardType::Drone_Limited:
      return DroneService::I().ActivateDroneWithEndTime(GetLimitedTerm());
    // None, Gem, Item and the pack kinds end here and grant nothing, without telling the caller. A
    // new kind needs its own case above.
    default:
      return;
  }
}

std::string RewardService::GetThumbPath(RewardType type, int id) {
  switch (type) {
    case RewardType::Coin:
      return "Sprites/Reward/coin_0001";
    case RewardType::Dollar:
      return "Sprites/Reward/dollar_0001";
    case RewardType::Item:
      // The id is padded to four digits, so 7 gives "Sprites/Item/0007"; a longer id keeps all its
      // digits.
      return fmt::format("Sprites/Item/{:04}", id);
    case RewardType::Weapon:
      return fmt::format("Sprites/Reward/weapon_{:04}", id);
    default:
      return "";
  }
}

int RewardService::GetLimitedTerm() {
  return ParameterService::I().GetInt("shop_limited_premium_pack_term");
}

}  // namespace Ravelin
