#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine {

/// A character, with the colour that a tag gave it.
struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
};

/// Reads `<color=#rrggbb>...</color>` tags, which may nest. Anything else in angle brackets is
/// text.
std::vector<StyledCharacter> ParseMarkup(std::string_view text);

/// The text as the player reads it.
std::string StripMarkup(std::string_view text);

}  // namespace Engine
