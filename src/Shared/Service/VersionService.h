#pragma once

#include <string>

#include "Shared/Database/DBModel.h"
#include "Shared/Prelude.h"
#include "Shared/Service/SavedRow.h"

namespace Ravelin {

/// Compares the installed app and its stored master data with what the server has released.
class VersionService : public Singleton<VersionService> {
 public:
  /// Whether the app's version differs, either way, from that of the previous start.
  bool IsAppVersionUp() const;
  /// Records a new app version, which allows the review prompt once more.
  void RefreshAppVersion();

  /// The release for this app version, else the last one; null when there is none at all.
  const ReleasedMasterDTO* GetReleasedMasterEntity() const;
  int GetGameMasterVersion() const;
  bool IsLocalGameMasterVersionOld() const;
  bool ShouldUpdateGameMaster() const;

  bool IsForceUpdateAppVersion() const;
  std::string ForceUpdateLink() const;

 private:
  SavedRow<PlayerInfoDTO> _info{DBModel::I().Player.PlayerInfo};
  const VersionInfoDAO& _versionInfo = DBModel::I().Version.VersionInfo;
  const ReleasedMasterDAO& _releases = DBModel::I().Version.ReleasedMaster;
};

}  // namespace Ravelin
