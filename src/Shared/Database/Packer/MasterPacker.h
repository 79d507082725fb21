#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

namespace Shared::Database {

/// All that a content server needs to hold.
struct MasterPackage {
  std::map<std::string, std::string> files;  // Bytes by path, such as "master/dev/...".
  int fingerprint = 0;                       // Follows the game tables' content; never 0.
};

/// Checks a folder of CSV files, one for each master table, and packs them for every environment.
/// Throws DataError with a line for each mistake, naming its file, row and column.
MasterPackage PackMasterData(const std::filesystem::path& folder, uint8_t scramble);

}  // namespace Shared::Database
