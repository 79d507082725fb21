#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Shared::Database {

/// Combines each UTF-16 unit of a UTF-8 text with `key` by exclusive-or; doing so again undoes it.
/// The result is UTF-8 too, and may hold NUL. Throws DataError when the text is not UTF-8.
std::string Scramble(std::string_view text, uint8_t key);

bool IsUtf8(std::string_view text);

}  // namespace Shared::Database
