#pragma once

#include <string>
#include <string_view>

namespace Engine::Utf8 {

/// Removes the first character from `text`, which must not be empty, and returns it. A malformed
/// byte reads as the replacement character.
char32_t Take(std::string_view& text);

std::string Encode(std::u32string_view characters);
std::u32string Decode(std::string_view text);

}  // namespace Engine::Utf8
