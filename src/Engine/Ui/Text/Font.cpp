#include "Engine/Ui/Text/Font.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "Engine/Ui/Text/Utf8.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// The library measures in whole pixels; at this size they are fine enough for any other.
constexpr int kMeasuringSize = 1000;
/// Characters from here on are set without kerning.
constexpr char32_t kEndOfLatin = 0x250;
/// The fallback comes in one light weight, which would look frail beside the main face.
constexpr float kFallbackBoldening = 0.02f;

using FontHandle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

fs::path FindFontFile(std::string_view fileName, std::string_view package) {
  for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
    std::error_code missingFolder;
    for (const auto& entry : fs::recursive_directory_iterator(folder, missingFolder)) {
      if (entry.path().filename() == fileName) return entry.path();
    }
  }
  throw std::runtime_error(
      fmt::format("The font {} is missing: install the package {}", fileName, package));
}

FontHandle Open(const fs::path& file) {
  FontHandle font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
  if (!font) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), TTF_GetError()));
  }
  TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
  return font;
}

struct GlyphMetrics {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
};

GlyphMetrics MetricsOf(TTF_Font* font, char32_t character) {
  GlyphMetrics glyph;
  TTF_GlyphMetrics32(font, character, &glyph.left, &glyph.right, &glyph.bottom, &glyph.top,
                     &glyph.advance);
  return glyph;
}

float InEms(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

}  // namespace

/// One font file, opened twice: changing the size for drawing must not disturb measuring.
class Font::Face {
 public:
  explicit Face(const fs::path& file) : _measuring(Open(file)), _drawing(Open(file)) {}

  bool Has(char32_t character) const { return TTF_GlyphIsProvided32(_measuring.get(), character); }
  GlyphMetrics Metrics(char32_t character) const { return MetricsOf(_measuring.get(), character); }

  /// The shaped width between two bars, which keep the side bearings out of the result.
  int FencedWidth(const std::u32string& characters) const {
    int width = 0;
    TTF_SizeUTF8(_measuring.get(), Utf8::Encode(U"|" + characters + U"|").c_str(), &width, nullptr);
    return width;
  }

  GlyphImage Rasterize(char32_t character, int pixelSize) {
    TTF_Font* font = _drawing.get();
    if (std::exchange(_drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);

    constexpr SDL_Color kInk{255, 255, 255, 255};
    constexpr SDL_Color kPaper{0, 0, 0, 255};
    const SurfaceHandle line(TTF_RenderGlyph32_Shaded(font, character, kInk, kPaper),
                             SDL_FreeSurface);
    if (!line) return {};

    // The surface is a whole line of text, extended where the glyph sticks out of it.
    const GlyphMetrics glyph = MetricsOf(font, character);
    const int firstColumn = std::max(glyph.left, 0);
    const int firstRow = std::max(TTF_FontAscent(font) - glyph.top, 0);
    GlyphImage image{.width = std::min(glyph.right - glyph.left, line->w - firstColumn),
                     .height = std::min(glyph.top - glyph.bottom, line->h - firstRow),
                     .left = glyph.left,
                     .top = glyph.top};
    if (image.width <= 0 || image.height <= 0) return {};

    for (int y = firstRow; y < firstRow + image.height; ++y) {
      const auto* row =
          static_cast<const uint8_t*>(line->pixels) + std::ptrdiff_t{y} * line->pitch + firstColumn;
      image.coverage.insert(image.coverage.end(), row, row + image.width);
    }
    return image;
  }

 private:
  FontHandle _measuring;
  FontHandle _drawing;
  int _drawingSize = kMeasuringSize;
};

Font& Font::Get() {
  // Not a Singleton: it holds nothing of a run, and restarts need not search for the files again.
  static Font font;
  return font;
}

Font::Font() {
  if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  _main = std::make_unique<Face>(FindFontFile("LeagueSpartan-Black.otf", "fonts-league-spartan"));
  _fallback = std::make_unique<Face>(FindFontFile("MTLmr3m.ttf", "fonts-motoya-l-maruberi"));
  _capHeight = InEms(_main->Metrics(U'H').top);
}

Font::~Font() {
  _main.reset();
  _fallback.reset();
  TTF_Quit();
}

float Font::Advance(char32_t character) {
  const auto [entry, isNew] = _advances.try_emplace(character);
  if (isNew) entry->second = InEms(FaceFor(character).Metrics(character).advance);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
  if (left >= kEndOfLatin || right >= kEndOfLatin) return 0;

  const auto [entry, isNew] = _kernings.try_emplace(uint64_t{left} << 32 | right);
  if (isNew) {
    const int together = _main->FencedWidth({left, right}) + _main->FencedWidth({});
    const int apart = _main->FencedWidth({left}) + _main->FencedWidth({right});
    entry->second = InEms(together - apart);
  }
  return entry->second;
}

GlyphImage Font::Rasterize(char32_t character, int pixelSize) {
  Face& face = FaceFor(character);
  GlyphImage image = face.Rasterize(character, pixelSize);
  if (&face == _main.get() || image.coverage.empty()) return image;
  return image.Grown(kFallbackBoldening * static_cast<float>(pixelSize));
}

Font::Face& Font::FaceFor(char32_t character) {
  return _main->Has(character) || !_fallback->Has(character) ? *_main : *_fallback;
}

}  // namespace Engine
