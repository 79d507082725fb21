#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Zip archives in memory. Both functions throw DataError.
namespace Shared::Database::Zip {

/// The entry must lie at the archive's root and unpack to at most `maxBytes`.
std::string ReadFirstEntry(std::string_view archive, size_t maxBytes);

/// An archive of one deflated entry, with a fixed date.
std::string Write(const std::string& entryName, std::string_view bytes);

}  // namespace Shared::Database::Zip
