#pragma once

namespace Ravelin {

/// The kinds of advert, as events name them.
enum class AdsType { None, Reward, Interstitial, Banner, Rectangle };

/// What a rewarded video is watched for.
enum class RewardVideoAdType {
  PlayerUpgrade,
  WeaponUpgrade,
  StageClearCoinMultiplier,
  ContinueGame,
  HomeCoinReward,
  StatusUpgrade,
  ChestOpen,
  TrialWeapon,
  ShopCoin,
  ShopDollar,
};

}  // namespace Ravelin
