#pragma once

namespace Ravelin {

/// What a shop entry, pack, drop or reward grants. Master data uses the members' names.
enum class RewardType {
  None,
  NoAds,
  Coin,
  Gem,
  Item,
  CoinDropRateUp,
  Drone,
  Weapon,
  Skin,
  NoAds_Limited,
  CoinDropRateUp_Limited,
  Drone_Limited,
  Pack,
  Pack_Premium,
  Pack_Premium_Limited,
  Pack_Starter,
  Pack_StageProgress,
  Dollar
};

constexpr bool IsPackType(RewardType type) {
  return type >= RewardType::Pack && type <= RewardType::Pack_StageProgress;
}

}  // namespace Ravelin
