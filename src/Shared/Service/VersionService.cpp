/*
 * Compares the saved app and master versions with the released ones to decide whether to fetch
 * master data or demand an app update. RefreshAppVersion must come after ShouldUpdateGameMaster,
 * because it clears the version difference which that check relies on.
 */
#include "Shared/Service/VersionService.h"

#include "Shared/Utility/QMAppVersion.h"
#include "Shared/Utility/QMUtil.h"

namespace Ravelin {

bool VersionService::IsAppVersionUp() const {
  // Any difference counts, even a move to a lower version.
  return QMAppVersion::GetAppVersion() != _info->OldAppVersion;
}

void VersionService::RefreshAppVersion() {
  if (!IsAppVersionUp()) return;
  _info->OldAppVersion = QMAppVersion::GetAppVersion();
  _info->EnableReview = true;
  _info.Save();
}

const ReleasedMasterDTO* VersionService::GetReleasedMasterEntity() const {
  if (_releases.Values().empty()) return nullptr;
  const std::string version = QMAppVersion::GetAppVersion();
  const auto* release = _releases.Find([&](const auto& row) { return row.AppVersion == version; });
  // An app version without its own row uses the last row; the check for an empty table above keeps
  // back() valid.
  return release ? release : &_releases.Values().back();
}

int VersionService::GetGameMasterVersion() const {
  const ReleasedMasterDTO* release = GetReleasedMasterEntity();
  return release ? release->AndroidMasterVersion : 0;
}

bool VersionService::IsLocalGameMasterVersionOld() const {
  // Local version 12 is old against 15. Without releases the comparison is with 0, so version 12
  // is kept.
  return _info->GameVersion < GetGameMasterVersion();
}

bool VersionService::ShouldUpdateGameMaster() const {
  const VersionInfoDTO* info = _versionInfo.Value();
  return IsAppVersionUp() || (info && info->EveryTimeUpdate == 1) || IsLocalGameMasterVersionOld();
}

bool VersionService::IsForceUpdateAppVersion() const {
  const VersionInfoDTO* info = _versionInfo.Value();
  return info &&
         !QMUtil::IsUnlockTargetAppVer(info->MinVersionAndroid, QMAppVersion::GetAppVersion());
}

std::string VersionService::ForceUpdateLink() const {
  const VersionInfoDTO* info = _versionInfo.Value();
  return info ? info->ForceUpdateLinkAndroid : "";
}

}  // namespace Ravelin
