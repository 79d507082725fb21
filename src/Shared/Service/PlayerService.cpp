/*
 * Holds the player's settings, coins and counters in one saved row and changes them through it.
 * Init writes the first-start defaults only while the environment column holds its unset mark.
 * SetMasterEnv then replaces that environment with the one chosen by remote configuration, so it
 * sees fetched values only once these are active.
 */
#include "Shared/Service/PlayerService.h"

#include <algorithm>
#include <string_view>

#include "Shared/Service/AnalyticsService.h"
#include "Shared/Service/FirebaseService.h"
#include "Shared/Utility/Global/GlobalMasterEnv.h"
#include "Shared/Utility/QMAudioManager.h"
#include "Shared/Utility/QMTimeUtil.h"
#include "Shared/Utility/Saturate.h"

namespace Ravelin {
namespace {

/// What the environment column holds in a row that was only just created.
constexpr std::string_view kUnsetEnv = "0";

// The ranges are written out, so the result does not depend on the locale and any byte outside
// ASCII is refused.
bool IsNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

// The name comes from outside and goes into an address and into the save, where the unset mark
// would bring back the first-start defaults.
std::string UsableEnv(const std::string& name) {
  // An empty name, 0 and a/b all become Prd, while dev_2 passes unchanged.
  const bool isUsable =
      !name.empty() && name != kUnsetEnv && std::ranges::all_of(name, IsNameCharacter);
  return isUsable ? name : GlobalMasterEnv::Prd;
}

}  // namespace

void PlayerService::Init() {
  // The environment column doubles as the first-start mark. The defaults below set it to Prd, so
  // the next start returns here and keeps the settings that the player has changed since.
  if (_info->MasterEnv != kUnsetEnv) return;
  _info->SeVolume = 1;
  _info->BgmVolume = 1;
  _info->EnableSound = true;
  _info->EnableVibe = true;
  _info->IsTutorial = true;
  _info->PlayerName = "Player";
  _info->MasterEnv = GlobalMasterEnv::Prd;
  _info->PlayerSkinId = 1;
  _info->IsShareMyData = true;
  _info.Save();
}

std::string PlayerService::SetMasterEnv() {
  const std::string env = GetABTestMasterEnv();
  // The comparison must come before the Store below, which overwrites the old name. A change of
  // environment puts the version back to 0, while the same environment keeps it.
  if (env != _info->MasterEnv) _info->GameVersion = 0;
  _info.Store(&PlayerInfoDTO::MasterEnv, env);
  return env;
}

std::string PlayerService::GetABTestMasterEnv() const {
  const std::string prd = GlobalMasterEnv::Prd;
  std::string env = UsableEnv(FirebaseService::I().GetRemoteConfigValue(GlobalMasterEnv::Key));
  const AnalyticsService& analytics = AnalyticsService::I();
  analytics.SetMasterEnvCustomDimension01(env);
  FirebaseService::I().SetMasterProperty(env);
  // Any name but Prd and its Ctrl variant is final. Those two go on to the second source, whose
  // default is plain Prd, so a player on Ctrl who gets no other value there ends up on Prd.
  if (env != prd && env != prd + GlobalMasterEnv::Ctrl) return env;

  // Only players on production data take part in the analytics service's own tests.
  const std::string tested = UsableEnv(analytics.GetRemoteConfigValue(GlobalMasterEnv::Key, prd));
  analytics.SetMasterEnvCustomDimension02(tested);
  return tested;
}

void PlayerService::SetGameVersion(int version) {
  _info.Store(&PlayerInfoDTO::GameVersion, version);
}

void PlayerService::SwitchEnableSound() { _info.Store(&PlayerInfoDTO::EnableSound, !Sound()); }

void PlayerService::SwitchEnableVibe() { _info.Store(&PlayerInfoDTO::EnableVibe, !Vibe()); }

void PlayerService::SetNoti(bool enable) { _info.Store(&PlayerInfoDTO::EnableNoti, enable); }

void PlayerService::SetSeVolume(float val) {
  // The volume is stored even when there is no audio manager to apply it to.
  if (const auto audio = QMAudioManager::Instance()) audio->SetSEVolume(val);
  _info.Store(&PlayerInfoDTO::SeVolume, val);
}

void PlayerService::SetBgmVolume(float val) {
  if (const auto audio = QMAudioManager::Instance()) audio->SetBgmVolume(val);
  _info.Store(&PlayerInfoDTO::BgmVolume, val);
}

void PlayerService::SetAgreeServiceTerms(bool agree) {
  _info.Store(&PlayerInfoDTO::IsAgreeServiceTerms, agree);
}

void PlayerService::SetShareMyData(bool isShare) {
  _info.Store(&PlayerInfoDTO::IsShareMyData, isShare);
}

void PlayerService::ClearTutorial() { _info.Store(&PlayerInfoDTO::IsTutorial, false); }

void PlayerService::SetPlayerName(const std::string& playerName) {
  _info.Store(&PlayerInfoDTO::PlayerName, playerName);
}

void PlayerService::SetPlayerSkinId(int skinId) {
  _info.Store(&PlayerInfoDTO::PlayerSkinId, skinId);
}

void PlayerService::AddToPlayerNormalSkinParamCount(int count) {
  _info.Store(&PlayerInfoDTO::PlayerNormalSkinParamCount,
              SaturatingAdd(PlayerNormalSkinParamCount(), count));
}

void PlayerService::SetKey(int num) { _info.Store(&PlayerInfoDTO::Key, num); }

int PlayerService::AddCoin(int num) {
  // A negative amount changes nothing and returns 0, not the balance.
  if (num < 0) return 0;
  // Near the int limit the sum stops at the limit and does not wrap to a negative balance.
  _info.Store(&PlayerInfoDTO::Coin, SaturatingAdd(Coin(), num));
  return Coin();
}

bool PlayerService::PayCoin(int num) {
  // Nothing is taken when the coins fall short: with 50 coins, paying 60 returns false, and paying
  // 50 leaves 0.
  if (Coin() < num) return false;
  // Subtracting in 64 bits cannot overflow, and Saturate brings the result back into the int
  // range.
  _info.Store(&PlayerInfoDTO::Coin, Saturate(std::int64_t{Coin()} - num));
  return true;
}

void PlayerService::SaveGameStartTime() {
  _info.Store(&PlayerInfoDTO::GameStartedAt, QMTimeUtil::GetNow());
}

// HomeCoinRewardService picks its offer by this count, so raising it can change both the coins
// offered and the limit below which the offer shows.
void PlayerService::AddWatchedHomeCoinRewardAdCount() {
  _info.Store(&PlayerInfoDTO::WatchedHomeCoinRewardAdCount,
              SaturatingAdd(WatchedHomeCoinRewardAdCount(), 1));
}

void PlayerService::SetShopUnlcokTime(std::int64_t time) {
  _info.Store(&PlayerInfoDTO::ShopUnlockTime, time);
}

}  // namespace Ravelin
