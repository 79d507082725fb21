#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "Engine/Ui/Text/GlyphImage.h"

namespace Engine {

/// The one typeface of all texts: League Spartan Black, with Motoya L Maruberi for the characters
/// that it lacks. Measures are fractions of the font size and do not depend on the screen.
class Font {
 public:
  /// Opens the fonts at first use, and throws if they are not installed.
  static Font& Get();

  Font();
  ~Font();

  float CapHeight() const { return _capHeight; }
  float Advance(char32_t character);
  /// What to add to the advance of `left` when `right` follows it.
  float Kerning(char32_t left, char32_t right);

  GlyphImage Rasterize(char32_t character, int pixelSize);

 private:
  class Face;

  Face& FaceFor(char32_t character);

  std::unique_ptr<Face> _main;
  std::unique_ptr<Face> _fallback;
  float _capHeight = 0;
  std::unordered_map<char32_t, float> _advances;
  std::unordered_map<uint64_t, float> _kernings;
};

}  // namespace Engine
