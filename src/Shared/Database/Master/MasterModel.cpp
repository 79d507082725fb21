/*
 * Handles a set of master tables as one: a download goes into the caches first, and only then are
 * the stored tables rewritten from them.
 */
#include "Shared/Database/Master/MasterModel.h"

#include <algorithm>

#include "Engine/Tasks/Wait.h"
#include "Shared/API/MasterAPIClient.h"
#include "Shared/Database/Base/DataError.h"
#include "Shared/Database/Master/MasterDAO.h"
#include "Shared/Database/SQLite/SQLiteHelper.h"

namespace Shared::Database {

std::vector<MasterTable*> MasterModel::MasterTables() const {
  std::vector<MasterTable*> tables;
  for (Table* table : Tables()) {
    tables.push_back(static_cast<MasterTable*>(table));
  }
  return tables;
}

// When one table throws, those before it already hold their new rows and those after it keep their
// old ones.
void MasterModel::CacheFromJson(const nlohmann::json& tables) {
  for (MasterTable* table : MasterTables()) {
    table->CacheFromJson(tables);
  }
}

bool MasterModel::SaveAllCache() {
  // Stops at the first table that fails, so later ones keep what was stored.
  if (std::ranges::all_of(Tables(), &Table::SaveAll)) return true;
  ReportDataError("Cannot store the master data: " + SQLiteHelper::I().LastError());
  return false;
}

Engine::TaskOf<bool> MasterModel::Download(std::string url, std::function<void()> onFailed,
                                           std::function<void()> beforeRewrite) {
  bool isCached = false;
  const auto cache = [&](const nlohmann::json& tables) {
    CacheFromJson(tables);
    isCached = true;
  };
  API::MasterAPIClient client;
  co_await client.Get(url, cache, onFailed);
  co_await Engine::Until([isCached] { return isCached; });

  // The caches are filled here, and no stored table has been dropped yet.
  if (beforeRewrite) beforeRewrite();
  co_return SaveAllCache();
}

}  // namespace Shared::Database
