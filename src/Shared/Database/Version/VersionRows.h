#pragma once

#include <string>

#include "Shared/Database/Base/BaseDTO.h"

namespace Shared::Database {

/// What the server demands of the app. Only the first row counts.
struct VersionInfoDTO : MasterVO {
  int Id = 0;
  std::string MinVersionIos;       // Unused.
  std::string MinVersionAndroid;   // An older app must update.
  std::string ForceUpdateLinkIos;  // Unused.
  std::string ForceUpdateLinkAndroid;
  int EveryTimeUpdate = 0;  // 1 downloads the game master at every start.
};

/// The game master that belongs to one app version. The last row serves all unlisted versions.
struct ReleasedMasterDTO : MasterVO {
  int Id = 0;
  std::string AppVersion = "0.0.0";
  int IosMasterVersion = 0;      // Unused.
  int AndroidMasterVersion = 0;  // Raising it makes players download again.
};

}  // namespace Shared::Database
