/*
 * Builds event names from their parts and hands them to the analytics SDK. Events that go through
 * SendEvent are followed by a check against AnalyticsSentEventService, which adds a "Unique_" twin
 * the first time a name is used; the others call Send directly and have none. Counters live in a
 * saved row and are raised before their value goes into a name. Stage clears on chosen stages and
 * purchase receipts go to the attribution service instead.
 */
#include "Shared/Service/AnalyticsService.h"

#include <nlohmann/json.hpp>

#include <charconv>

#include "Platform/Analytics.h"
#include "Platform/Attribution.h"
#include "Platform/Services.h"
#include "Shared/Database/DBModel.h"
#include "Shared/Service/AnalyticsSentEventService.h"
#include "Shared/Service/ParameterService.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

namespace {

constexpr float kRemoteConfigTimeout = 2;

Platform::Analytics& Sdk() { return Platform::Get().analytics; }
void Send(const std::string& name) { Sdk().SendDesignEvent(name, std::nullopt); }
SavedRow<PlayerAnalyticsDTO> Counters() { return SavedRow(DBModel::I().Player.PlayerAnalytics); }

/// At least four digits, after any minus sign.
std::string D4(int number) { return fmt::format("{:0{}}", number, number < 0 ? 5 : 4); }

// Takes a pointer to the member to raise, so one function serves all the counters. A stored 4
// becomes 5, and 5 is returned.
int Increase(int PlayerAnalyticsDTO::* counter) {
  SavedRow<PlayerAnalyticsDTO> row = Counters();
  row.Store(counter, (*row).*counter + 1);
  return (*row).*counter;
}

/// A text field of a JSON object; none when the text is no such thing.
std::optional<std::string> TextField(const std::string& json, const char* name) {
  // With exceptions off, malformed text gives a discarded value, for which contains() is false, as
  // it is for arrays and plain values. Bad input so ends as none.
  const auto object = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (!object.contains(name) || !object[name].is_string()) return std::nullopt;
  return object[name].get<std::string>();
}

}  // namespace

void AnalyticsService::InitAnalyticsSDK() {
  Sdk().Initialize();
  Sdk().SubscribeToAdRevenue(Platform::Get().adverts);
  Sdk().RemoteConfigUpdated().Subscribe(this, [this] { _isLoadRemoteConfig = true; });
}

Task AnalyticsService::RemoteConfigsReady() {
  // The timer belongs to this scope, so it is dropped with the task when the values come first.
  Scope wait;
  // The timeout raises the same flag as the update, so the flag means that waiting is over, not
  // that values have come. It is not lowered again, so later waits end at once.
  Timer::After(wait, kRemoteConfigTimeout, [this] { _isLoadRemoteConfig = true; });
  co_await Until([this] { return _isLoadRemoteConfig; });
}

std::string AnalyticsService::GetRemoteConfigValue(const std::string& key,
                                                   const std::string& defaultValue) const {
  // Asks the SDK itself rather than the flag, which a timeout raises too; until the SDK is ready
  // the caller's default stands.
  return Sdk().IsRemoteConfigReady() ? Sdk().RemoteConfigValue(key, defaultValue) : defaultValue;
}

std::string AnalyticsService::GetABTestingMasterEnv(const std::string& masterEnv) const {
  // A variant id with "ctrl" anywhere in it, in lower case, turns "Prod" into "ProdCtrl"; other
  // ids leave the name as it is.
  return Sdk().AbVariantId().find("ctrl") == std::string::npos ? masterEnv : masterEnv + "Ctrl";
}

void AnalyticsService::SetMasterEnvCustomDimension01(const std::string& masterEnv) const {
  Sdk().SetCustomDimension(Platform::CustomDimension::First, masterEnv);
}

void AnalyticsService::SetMasterEnvCustomDimension02(const std::string& masterEnv) const {
  // The second dimension carries the name with the variant's suffix, the first the plain one, so
  // the control group can be told apart.
  Sdk().SetCustomDimension(Platform::CustomDimension::Second, GetABTestingMasterEnv(masterEnv));
}

void AnalyticsService::IncreaseAppStartCount() const {
  Increase(&PlayerAnalyticsDTO::AppStartCount);
}

int AnalyticsService::AppStartCount() const { return Counters()->AppStartCount; }

void AnalyticsService::SendEvent(const std::string& name) const {
  Send(name);
  SendUniqueEventIfNotYet(name);
}

void AnalyticsService::SendEvent(const std::string& eventName, int orderId) const {
  // "Paid:NoAds" with order 12 becomes "Paid:NoAds:0012". The number is part of the name, so the
  // first of each order has its own unique twin.
  SendEvent(eventName + ":" + D4(orderId));
}

void AnalyticsService::SendEvent(const std::string& name, std::string_view /*paramName*/,
                                 std::string_view paramVal) const {
  int value = 0;
  // Reads the leading whole number: "12" gives 12 and "7.9" gives 7. Text that does not start with
  // a number, or one too large for an int, leaves 0. The unique twin is sent without the value.
  std::from_chars(paramVal.begin(), paramVal.end(), value);
  Sdk().SendDesignEvent(name, value);
  SendUniqueEventIfNotYet(name);
}

void AnalyticsService::SendUniqueEventIfNotYet(std::span<const std::string> names) const {
  std::vector<std::string> fresh;
  for (const std::string& name : names) {
    // The names are recorded after the loop, so a repeat within this call is found in the fresh
    // list: "A" given twice sends one "Unique_A".
    if (AnalyticsSentEventService::I().HasSent(name) || std::ranges::count(fresh, name) > 0)
      continue;
    // Uses Send, as SendEvent would lead back here with the prefixed name and add a twin of the
    // twin.
    Send("Unique_" + name);
    fresh.push_back(name);
  }
  // One call for the whole batch lets the new rows be saved together.
  AnalyticsSentEventService::I().Add(fresh);
}

void AnalyticsService::SendResultStage(int orderId, ResultType type) const {
  SendEvent(std::string(EnumName(type)), orderId);
}

void AnalyticsService::SendPlayCountEvent() const {
  // The third play is sent as "InGame_PlayCount_3". The count is unpadded, and as a new count
  // makes a new name, its unique twin goes out too.
  SendEvent(fmt::format("InGame_PlayCount_{}", Increase(&PlayerAnalyticsDTO::InGamePlayCount)));
}

void AnalyticsService::SendStartUpCountEvent() const {
  SendEvent(
      fmt::format("OutGame_StartUpCount_{}", Increase(&PlayerAnalyticsDTO::OutGameStartUpCount)));
}

void AnalyticsService::SendRewardType(RewardVideoAdType type) const {
  SendEvent(fmt::format("RewardType:{0}", EnumName(type)));
}

void AnalyticsService::SendShowAds(AdsType type) const {
  SendEvent(fmt::format("Ads:{}", EnumName(type)));
}

void AnalyticsService::SendStageStartEvent(int stage, int wave) const {
  // Stage 3 and wave 0 give "StageStart:0003_0000".
  SendEvent(fmt::format("StageStart:{}_{}", D4(stage), D4(wave)));
}

void AnalyticsService::SendStageClearEvent(int stage, int wave) const {
  SendEvent(fmt::format("StageClear:{}_{}", D4(stage), D4(wave)));
}

void AnalyticsService::SendPurchaseTypeEvent(int iapId) const {
  // The id stays unpadded, as in "Purchase:7", unlike the numbers put through D4.
  Send(AnalyticsEventNameUtil::Purchase(iapId));
}

void AnalyticsService::SendGameOverEvent(int stage, int wave, int gameOverId) const {
  Send(fmt::format("GameOver:{}_{}_{}", D4(stage), D4(wave), D4(gameOverId)));
}

void AnalyticsService::SendWeaponUpgradeEvent(std::string_view weaponType, int level,
                                              int stage) const {
  // The name carries the level before the upgrade: reaching level 5 on stage 12 ends in
  // ":0004:0012".
  Send(fmt::format("WeaponUpgrade_{}:{}:{}", weaponType, D4(level - 1), D4(stage)));
}

void AnalyticsService::SendCharacterUpgradeEvent(int upgradeCount, int stage) const {
  Send(fmt::format("CharacterUpgrade:{}:{}", D4(upgradeCount), D4(stage)));
}

void AnalyticsService::SendBaseUpgradeEvent(int level, int stage) const {
  // The level goes in as given, with no step back as in the weapon event.
  Send(fmt::format("BaseUpgrade:{}_{}", D4(level), D4(stage)));
}

void AnalyticsService::SendTurretPurchase(int stage, int wave) const {
  // Stage and wave are parted by a colon here, but by an underscore in the chest event below.
  Send(fmt::format("TurretPurchase:{}:{}", D4(stage), D4(wave)));
}

void AnalyticsService::SendChestOpenEvent(int stage, int wave) const {
  Send(fmt::format("ChestOpen:{}_{}", D4(stage), D4(wave)));
}

void AnalyticsService::SendRewardCharacterUpgradeEvent(int stage) const {
  Send(fmt::format("Reward:CharacterUpgrade:{}", D4(stage)));
}

void AnalyticsService::SendRewardWeaponUpgradeEvent(InGame::WeaponType weaponType,
                                                    int stage) const {
  Send(fmt::format("Reward:WeaponUpgrade_{}:{}", EnumName(weaponType), D4(stage)));
}

void AnalyticsService::SendRewardWeaponTrialEvent(std::string_view weaponType, int stage) const {
  Send(fmt::format("Reward:WeaponTrial_{}:{}", weaponType, D4(stage)));
}

void AnalyticsService::SendRewardHomeCoinEvent(int stage) const {
  Send(fmt::format("Reward:HomeCoin:{}", D4(stage)));
}

void AnalyticsService::SendStatusUpgradeEvent(std::string_view upgradeType, int stage,
                                              int wave) const {
  // The name starts with "Reward:" although the method's name does not say so.
  Send(fmt::format("Reward:StatusUpgrade_{}:{}_{}", upgradeType, D4(stage), D4(wave)));
}

void AnalyticsService::SendChestOpenRewardEvent(int stage, int wave) const {
  // Takes the same values as SendChestOpenEvent; the prefix keeps the two counts apart.
  Send(fmt::format("Reward:ChestOpen:{}_{}", D4(stage), D4(wave)));
}

void AnalyticsService::SendRewardCoinBoostEvent(int stage) const {
  Send(fmt::format("Reward:CoinBoost:{}", D4(stage)));
}

void AnalyticsService::SendRewardRevivePlayerEvent(int stage) const {
  Send(fmt::format("Reward:Revive_Player:{}", D4(stage)));
}

void AnalyticsService::SendRewardReviveBaseEvent(int stage) const {
  Send(fmt::format("Reward:Revive_Base:{}", D4(stage)));
}

void AnalyticsService::SendTenjinClearEvent(int orderId) const {
  const float interval = ParameterService::I().GetParam("interval_tenjin_clear_event");
  // An interval of 5 picks orders 5, 10 and 15, and also 0. An interval of 0 switches this rule
  // off, leaving just the listed orders.
  const bool isOnInterval = interval != 0 && std::fmod(static_cast<float>(orderId), interval) == 0;
  const auto isListed = [orderId](const TenjinEventDTO& row) { return row.OrderId == orderId; };
  // An order that meets both conditions is still sent once.
  if (isOnInterval || DBModel::I().Game.TenjinEvent.Find(isListed)) {
    Platform::Get().attribution.SendEvent(fmt::format("Stage_Clear_{}", orderId));
  }
}

void AnalyticsService::SendInAppPurchaseReceipt(const Platform::StoreProduct& product) const {
  // The receipt is nested: its "Payload" is a text that holds JSON again, and the signed receipt
  // and its signature are text fields in there.
  const std::string payload = TextField(product.receipt, "Payload").value_or("");
  const auto receipt = TextField(payload, "json");
  const auto signature = TextField(payload, "signature");
  // Both parts are required. The receipt goes on as the very text that was read, not parsed and
  // rebuilt, since a signature holds for the exact text.
  if (!receipt || !signature) return;
  Platform::Get().attribution.SendTransaction({.productId = product.id,
                                               .currencyCode = product.isoCurrencyCode,
                                               .unitPrice = product.localizedPrice,
                                               .receipt = *receipt,
                                               .signature = *signature});
}

}  // namespace Ravelin
