#pragma once

#include <filesystem>
#include <string_view>

/// The database's place, and the library's codes under the library's names. The library's header
/// defines them as macros, so the two cannot be included together.
namespace Shared::Database::Define {

inline constexpr std::string_view DB_NAME = "tmp.png";

std::filesystem::path DatabasePath();

inline constexpr int SQLITE_OK = 0;
inline constexpr int SQLITE_ERROR = 1;

}  // namespace Shared::Database::Define
