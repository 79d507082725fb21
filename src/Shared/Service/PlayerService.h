#pragma once

#include <cstdint>
#include <string>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// The player's switches, consents and counters, and the choice of master-data environment.
/// Every setter saves.
class PlayerService : public Singleton<PlayerService> {
 public:
  /// Fills in the defaults of a first start.
  void Init();

  /// Chooses, stores and returns the environment. A new one forces a download.
  std::string SetMasterEnv();
  /// The environment that remote configuration and A/B tests ask for; "prd" unless it is usable.
  std::string GetABTestMasterEnv() const;
  const std::string& MasterEnv() const { return _info->MasterEnv; }
  int GameVersion() const { return _info->GameVersion; }
  void SetGameVersion(int version);

  bool Sound() const { return _info->EnableSound; }
  void SwitchEnableSound();
  bool Vibe() const { return _info->EnableVibe; }
  void SwitchEnableVibe();
  bool Noti() const { return _info->EnableNoti; }
  void SetNoti(bool enable);
  float SeVolume() const { return _info->SeVolume; }
  void SetSeVolume(float val);
  float BgmVolume() const { return _info->BgmVolume; }
  void SetBgmVolume(float val);

  bool IsAgreeServiceTerms() const { return _info->IsAgreeServiceTerms; }
  void SetAgreeServiceTerms(bool agree);
  bool IsShareMyData() const { return _info->IsShareMyData; }
  void SetShareMyData(bool isShare);

  bool IsTutorial() const { return _info->IsTutorial; }
  void ClearTutorial();
  const std::string& PlayerName() const { return _info->PlayerName; }
  void SetPlayerName(const std::string& playerName);
  int PlayerSkinId() const { return _info->PlayerSkinId; }
  void SetPlayerSkinId(int skinId);
  int PlayerNormalSkinParamCount() const { return _info->PlayerNormalSkinParamCount; }
  void AddToPlayerNormalSkinParamCount(int count);
  int Key() const { return _info->Key; }
  void SetKey(int num);

  /// The framework's own counter. The coins of the game are in the WalletService.
  int Coin() const { return _info->Coin; }
  /// Returns the new count, or 0 when a negative number was refused.
  int AddCoin(int num);
  bool PayCoin(int num);

  void SaveGameStartTime();
  int WatchedHomeCoinRewardAdCount() const { return _info->WatchedHomeCoinRewardAdCount; }
  void AddWatchedHomeCoinRewardAdCount();
  /// 0 while the shop is locked.
  std::int64_t ShopUnlockTime() const { return _info->ShopUnlockTime; }
  void SetShopUnlcokTime(std::int64_t time);

 private:
  SavedRow<PlayerInfoDTO> _info{DBModel::I().Player.PlayerInfo};
};

}  // namespace Ravelin
