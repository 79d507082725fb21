/*
 * Rasterizes sprites and glyphs on demand and packs them onto one shared texture page, remembering
 * where each went. Pictures too large for packing get textures of their own, which are shared for
 * as long as someone holds them. When the page is full a new one replaces it and the remembered
 * places are dropped, so a region is valid only with the page it was made for.
 */
#include "Engine/Ui/Drawing/UiAtlas.h"

#include "Engine/Render/Texture.h"
#include "Engine/Ui/Sprite.h"
#include "Engine/Ui/Text/Font.h"

namespace Engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kLargestSprite = 1000;
/// Larger pictures get textures of their own.
constexpr int kLargestPackedArea = kPageSize * kPageSize / 64;
constexpr int kShelfStep = 8;
constexpr float kScaleStepsPerDoubling = 3;
constexpr float kOutlineStepsPerPixel = 4;

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
std::vector<Color32> WithBorder(glm::ivec2 size, const std::vector<Color32>& pixels) {
  std::vector<Color32> bordered;
  bordered.reserve(static_cast<size_t>(size.x + 2) * (size.y + 2));
  for (int y = -1; y <= size.y; ++y) {
    for (int x = -1; x <= size.x; ++x) {
      // Clamping makes the ring just outside the picture read its nearest edge pixel.
      const glm::ivec2 source = glm::clamp({x, y}, glm::ivec2(0), size - 1);
      bordered.push_back(pixels[source.y * size.x + source.x]);
    }
  }
  return bordered;
}

/// White, within a clear pixel into which its edges can fade.
std::vector<Color32> ToPixels(const GlyphImage& image) {
  std::vector<Color32> pixels;
  for (int y = -1; y <= image.height; ++y) {
    for (int x = -1; x <= image.width; ++x) {
      pixels.push_back({.a = image.At(x, y)});
    }
  }
  return pixels;
}

}  // namespace

float RoundScaleUp(float scale) {
  constexpr float kSlack = 0.01f;
  // Three steps to a doubling: 1.5 becomes about 1.59. The slack keeps a scale a hair above a
  // step, such as 1.001, from jumping to the next.
  const float step = std::ceil(std::log2(scale) * kScaleStepsPerDoubling - kSlack);
  return std::exp2(step / kScaleStepsPerDoubling);
}

UiAtlas::UiAtlas() { TurnPage(); }

std::shared_ptr<const Texture> UiAtlas::Page() const { return _page; }

glm::ivec2 UiAtlas::RasterSize(const Sprite& sprite, float scale) const {
  // Limits the longer side: 2000 x 500 at scale 1 becomes 1000 x 250.
  scale = std::min(scale, kLargestSprite / std::max(sprite.Size().x, sprite.Size().y));
  return glm::max(glm::round(sprite.Size() * scale), 1.f);
}

UiAtlas::Picture UiAtlas::Place(const Sprite& sprite, float scale) {
  const glm::ivec2 size = RasterSize(sprite, scale);
  // Braces evaluate from left to right, so `_page` is read after Find, which may have turned the
  // page.
  if (size.x * size.y <= kLargestPackedArea) return {Find(sprite, scale), _page};

  const Key key{sprite.Fingerprint(), size.x, size.y};
  if (auto known = _loose[key].lock()) return {{{0, 0}, {1, 1}}, known};
  auto texture = std::make_shared<Texture>(size.x, size.y);
  texture->Write(0, 0, size.x, size.y, sprite.Rasterize(size));
  _loose[key] = texture;
  // The entry just stored survives because `texture` still holds it; others go once their last
  // user has let go.
  std::erase_if(_loose, [](const auto& entry) { return entry.second.expired(); });
  return {{{0, 0}, {1, 1}}, texture};
}

Rect UiAtlas::Find(const Sprite& sprite, float scale) {
  const glm::ivec2 size = RasterSize(sprite, scale);
  const Key key{sprite.Fingerprint(), size.x, size.y};
  if (const auto known = _sprites.find(key); known != _sprites.end()) return known->second;

  const Rect uv = Add(size, sprite.Rasterize(size));
  // Stored only after Add, because turning the page there clears the map.
  return _sprites[key] = uv;
}

UiAtlas::Glyph UiAtlas::Find(char32_t character, int pixelSize, float outline) {
  // Rounded up to quarter pixels, so that close widths share a glyph: 0.3 becomes 2 steps, or 0.5
  // pixels.
  const int outlineSteps = static_cast<int>(std::ceil(outline * kOutlineStepsPerPixel));
  const Key key{character, pixelSize, outlineSteps};
  if (const auto known = _glyphs.find(key); known != _glyphs.end()) return known->second;

  GlyphImage image = Font::Get().Rasterize(character, pixelSize);
  // A character without pixels is remembered too, as an empty glyph that takes no room.
  if (image.coverage.empty()) return _glyphs[key] = {};
  if (outlineSteps > 0)
    image = image.Grown(static_cast<float>(outlineSteps) / kOutlineStepsPerPixel);

  const glm::ivec2 size(image.width + 2, image.height + 2);
  // Counts the clear pixel on each side: with `top` 9 and a height of 12, the box runs from -4 to
  // 10.
  const Vec2 corner(image.left - 1, image.top + 1 - size.y);
  const Glyph glyph{Add(size, ToPixels(image)), {corner, corner + Vec2(size)}};
  return _glyphs[key] = glyph;
}

void UiAtlas::TurnPage() {
  // A new texture rather than a wiped one, so that holders of the old page keep its pixels.
  _page = std::make_shared<Texture>(kPageSize, kPageSize);
  _shelves.clear();
  _sprites.clear();
  _glyphs.clear();
  _white = Add({1, 1}, {Color32{}});
}

Rect UiAtlas::Add(glm::ivec2 size, const std::vector<Color32>& pixels) {
  const glm::ivec2 corner = Allocate(size + 2);
  _page->Write(corner.x, corner.y, size.x + 2, size.y + 2, WithBorder(size, pixels));

  // Rows are written from the top but texture coordinates count from the bottom. A picture 20 high
  // at corner row 8 has its lower edge at 2048 - 29 = 2019.
  const Vec2 bottomLeft(corner.x + 1, kPageSize - (corner.y + 1 + size.y));
  return {bottomLeft / float{kPageSize}, (bottomLeft + Vec2(size)) / float{kPageSize}};
}

glm::ivec2 UiAtlas::Allocate(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
    // A height of 30 is rounded to 32 and accepts shelves from 32 to 48, so low pictures do not
    // waste tall shelves.
    const bool suits = candidate.height >= height && candidate.height <= height * 3 / 2;
    return suits && candidate.next.x + size.x <= kPageSize;
  });
  if (shelf == _shelves.end()) {
    const auto freeRow = [this] {
      return _shelves.empty() ? 0 : _shelves.back().next.y + _shelves.back().height;
    };
    // TurnPage adds the white pixel through this same method, so the free row is asked for again
    // below.
    if (freeRow() + height > kPageSize) TurnPage();
    const Shelf added{{0, freeRow()}, height};
    shelf = _shelves.insert(_shelves.end(), added);
  }
  return std::exchange(shelf->next, shelf->next + glm::ivec2(size.x, 0));
}

}  // namespace Engine
