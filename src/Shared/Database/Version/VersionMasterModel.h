#pragma once

#include "Shared/Database/Master/MasterDAO.h"
#include "Shared/Database/Master/MasterModel.h"
#include "Shared/Database/Version/VersionRows.h"

namespace Shared::Database {

using VersionInfoDAO = MasterDAO<VersionInfoDTO>;
using ReleasedMasterDAO = MasterDAO<ReleasedMasterDTO>;

/// The two small tables, fetched at every start, that say whether the game master is still good.
class VersionMasterModel : public MasterModel {
 public:
  VersionMasterModel();

  /// Also refuses a document that leaves either table without a row.
  void CacheFromJson(const nlohmann::json& tables) override;

  VersionInfoDAO VersionInfo{*this};
  ReleasedMasterDAO ReleasedMaster{*this};
};

}  // namespace Shared::Database
