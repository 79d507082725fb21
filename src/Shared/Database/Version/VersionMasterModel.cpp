#include "Shared/Database/Version/VersionMasterModel.h"

#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Base/RowReflection.h"

namespace Shared::Database {

VersionMasterModel::VersionMasterModel() : MasterModel(MasterType::Version) {}

void VersionMasterModel::CacheFromJson(const nlohmann::json& tables) {
  MasterModel::CacheFromJson(tables);
  if (!VersionInfo.Value()) throw DataError(VersionInfo.TableName() + " has no row");
  if (!ReleasedMaster.Value()) throw DataError(ReleasedMaster.TableName() + " has no row");
}

}  // namespace Shared::Database
