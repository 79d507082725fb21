#pragma once

#include <span>
#include <string>
#include <string_view>

#include "InGame/Weapon/WeaponType.h"
#include "Platform/StoreProduct.h"
#include "Shared/Prelude.h"
#include "Shared/Utility/Ad/AdsType.h"

namespace Ravelin {

enum class ResultType { TimeOut, GameOver, Clear, Retry };

namespace AnalyticsEventNameUtil {
inline std::string ShopBuy(int shopId, int progress) {
  return fmt::format("ShopBuy:{0}:{1}", shopId, progress);
}
inline std::string Purchase(int iapId) { return fmt::format("Purchase:{0}", iapId); }
}  // namespace AnalyticsEventNameUtil

/// Names and sends every event that the game reports. A `stage` is the analytics stage id of
/// `StageProgressService`, and a `wave` counts from 0. Reports already in use rely on the names'
/// mixed separators.
class AnalyticsService : public Singleton<AnalyticsService> {
 public:
  void InitAnalyticsSDK();
  /// Ends when the service's remote values have come, or after two seconds.
  Task RemoteConfigsReady();
  std::string GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) const;
  std::string GetABTestingMasterEnv(const std::string& masterEnv) const;
  void SetMasterEnvCustomDimension01(const std::string& masterEnv) const;
  void SetMasterEnvCustomDimension02(const std::string& masterEnv) const;

  void IncreaseAppStartCount() const;
  int AppStartCount() const;

  // The first of each of these in an installation is sent once more, with "Unique_" before it.
  void SendEvent(const std::string& name) const;
  void SendEvent(const std::string& eventName, int orderId) const;
  void SendEvent(const std::string& name, std::string_view paramName,
                 std::string_view paramVal) const;
  void SendUniqueEventIfNotYet(const std::string& name) const {
    SendUniqueEventIfNotYet({&name, 1});
  }
  void SendUniqueEventIfNotYet(std::span<const std::string> names) const;
  void SendRewardType(RewardVideoAdType type) const;
  void SendShowAds(AdsType type) const;
  void SendStageStartEvent(int stage, int wave) const;
  void SendStageClearEvent(int stage, int wave) const;
  void SendResultStage(int orderId, ResultType type) const;
  void SendStarterPackPurchaseEvent(int orderId) const { SendEvent("Paid:StarterPack", orderId); }
  void SendCoinDropRateUpPackPurchaseEvent(int orderId) const {
    SendEvent("Paid:CoinBooster", orderId);
  }
  void SendNoAdsPackPurchaseEvent(int orderId) const { SendEvent("Paid:NoAds", orderId); }
  void SendPlayCountEvent() const;
  void SendStartUpCountEvent() const;

  // These have no such twin.
  void SendPurchaseTypeEvent(int iapId) const;
  void SendGameOverEvent(int stage, int wave, int gameOverId) const;
  /// `level` is the new one.
  void SendWeaponUpgradeEvent(std::string_view weaponType, int level, int stage) const;
  void SendCharacterUpgradeEvent(int upgradeCount, int stage) const;
  void SendBaseUpgradeEvent(int level, int stage) const;
  void SendTurretPurchase(int stage, int wave) const;
  void SendChestOpenEvent(int stage, int wave) const;
  void SendRewardCharacterUpgradeEvent(int stage) const;
  void SendRewardWeaponUpgradeEvent(InGame::WeaponType weaponType, int stage) const;
  void SendRewardWeaponTrialEvent(std::string_view weaponType, int stage) const;
  void SendRewardHomeCoinEvent(int stage) const;
  void SendStatusUpgradeEvent(std::string_view upgradeType, int stage, int wave) const;
  void SendChestOpenRewardEvent(int stage, int wave) const;
  void SendRewardCoinBoostEvent(int stage) const;
  void SendRewardRevivePlayerEvent(int stage) const;
  void SendRewardReviveBaseEvent(int stage) const;

  // These go to the attribution service.
  void SendTenjinClearEvent(int orderId) const;
  /// A receipt that cannot be read is skipped.
  void SendInAppPurchaseReceipt(const Platform::StoreProduct& product) const;

 private:
  bool _isLoadRemoteConfig = false;
};

}  // namespace Ravelin
