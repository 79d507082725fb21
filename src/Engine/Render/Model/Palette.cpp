/*
 * Resolves colour names and written colours, each with an optional brightness, and layers palettes
 * over one another.
 */
#include "Engine/Render/Model/Palette.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>

#include "Engine/Resources/Data.h"

namespace Engine {
namespace {

float ReadBrightness(const Data& data, std::string_view text) {
  float factor = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), factor);
  // The number must fill the rest of the text, so "1.5x" fails, and so does an infinite one.
  if (error != std::errc() || end != text.end() || !std::isfinite(factor)) {
    data.Fail("expected a number after the '*'");
  }
  return factor;
}

}  // namespace

Color Palette::Read(const Data& data) const {
  const std::string& text = data.Text();
  const size_t star = text.find('*');
  const std::string name = text.substr(0, star);
  // "red*0.5" is red at half brightness, with its alpha unchanged. A name in the palette is tried
  // before the text is parsed as a colour.
  const float brightness = star == text.npos ? 1 : ReadBrightness(data, text.substr(star + 1));

  const auto named = _colors.find(name);
  const std::optional<Color> color = named != _colors.end() ? named->second : Color::Parse(name);
  if (!color) data.Fail(fmt::format("unknown colour '{}'", name));
  return Brightened(*color, brightness);
}

// Goes through the map in order, adding each colour to `known`, so a later entry can build on an
// earlier one. When an override replaces "base", a following "base*0.5" is derived from the
// replacement.
Palette Palette::ReadNames(const Data& data, const Palette& overrides) const {
  Palette known = *this;
  Palette names;
  for (const Data& value : data.Entries()) {
    const std::string& name = value.Key();
    const auto replacement = overrides._colors.find(name);
    const Color color =
        replacement != overrides._colors.end() ? replacement->second : known.Read(value);
    known._colors[name] = names._colors[name] = color;
  }
  return names;
}

Palette Palette::With(const Palette& other) const {
  Palette joined = other;
  // `insert` leaves names that are present alone, so starting from the other palette lets its
  // colours win.
  joined._colors.insert(_colors.begin(), _colors.end());
  return joined;
}

Color Brightened(const Color& color, float factor) {
  return {color.r * factor, color.g * factor, color.b * factor, color.a};
}

}  // namespace Engine
