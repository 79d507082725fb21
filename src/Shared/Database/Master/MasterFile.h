#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

/// The format of a downloaded file: a zip archive whose first entry is a scrambled JSON document.
/// Every function throws DataError for input that it cannot use.
namespace Shared::Database::MasterFile {

/// In a table's array, the rows follow the column names and one element that readers skip.
inline constexpr size_t kFirstRow = 2;

/// Far above any real document, and low enough that parsing it cannot exhaust a phone's memory.
inline constexpr size_t kMaxDocumentBytes = size_t{16} << 20;

/// The object of tables in an archive.
nlohmann::json Unpack(std::string_view archive, uint8_t scramble);
/// The object of tables in a document that is not scrambled.
nlohmann::json Parse(std::string_view document);

/// The same tables always give the same bytes.
std::string Pack(const nlohmann::json& tables, const std::string& entryName, uint8_t scramble);

}  // namespace Shared::Database::MasterFile
