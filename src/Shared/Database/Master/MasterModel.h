#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Tasks/Task.h"
#include "Shared/Database/Base/BaseModel.h"
#include "Shared/Database/Master/MasterType.h"

namespace Shared::Database {

class MasterTable;

/// The tables that arrive together in one master-data file.
class MasterModel : public BaseModel {
 public:
  MasterType Type() const { return _masterType; }

  /// Every table of a master model is a MasterTable.
  std::vector<MasterTable*> MasterTables() const;

  /// Fills the caches from a document's "gameMaster" object. Throws DataError.
  virtual void CacheFromJson(const nlohmann::json& tables);

  /// Drops and rewrites the stored tables; true when all of them were written.
  bool SaveAllCache();

  /// Fetches the file, fills the caches, calls `beforeRewrite` and gives the result of
  /// SaveAllCache. When the file cannot be fetched or read, it calls `onFailed` instead, leaves
  /// the stored tables alone and never ends.
  Engine::TaskOf<bool> Download(std::string url, std::function<void()> onFailed,
                                std::function<void()> beforeRewrite = {});

 protected:
  explicit MasterModel(MasterType type) : _masterType(type) {}

 private:
  MasterType _masterType;
};

}  // namespace Shared::Database
