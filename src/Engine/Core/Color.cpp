/*
 * Turns text into a colour and a colour into packed bytes, clamping each channel on packing.
 */
#include "Engine/Core/Color.h"

#include <charconv>

#include "Engine/Core/Math.h"

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

  std::uint32_t digits = 0;
  const char* end = text.data() + text.size();
  // Parsing stops at the first character that is no hex digit, so ending early means malformed
  // text.
  if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
  return hasAlpha ? Hex(digits >> 8).WithAlpha(static_cast<float>(digits & 255) / 255)
                  : Hex(digits);
}

std::uint32_t Color::Packed() const {
  const auto byte = [](float value) {
    // The factor stays below 256 so that 1 gives 255 and cannot spill into the next byte.
    return static_cast<std::uint32_t>(Clamp01(value) * 255.999f);
  };
  return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

}  // namespace Engine
