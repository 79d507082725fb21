/*
 * Looks up glyph coverage and thickens a glyph by stamping a soft disc on each pixel that it
 * touches. Grown makes a larger image, moves its corner out to match, and merges the discs by
 * maximum.
 */
#include "Engine/Ui/Text/GlyphImage.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr uint8_t kFull = 255;

// Pixels outside the image count as 0, so one on its rim is never interior.
bool IsInterior(const GlyphImage& image, int x, int y) {
  return std::min({image.At(x, y), image.At(x - 1, y), image.At(x + 1, y), image.At(x, y - 1),
                   image.At(x, y + 1)}) == kFull;
}

/// Paints a smooth-edged disc, which must lie within the image.
void StampDisc(GlyphImage& image, int centerX, int centerY, float radius) {
  const int reach = static_cast<int>(radius);
  for (int dy = -reach; dy <= reach; ++dy) {
    uint8_t* row = &image.coverage[(centerY + dy) * image.width + centerX];
    for (int dx = -reach; dx <= reach; ++dx) {
      const float distance = std::sqrt(static_cast<float>(dx * dx + dy * dy));
      // With radius 1.4 the centre gets 255, a direct neighbour about 102 and a diagonal one 0.
      const auto covered = static_cast<uint8_t>(std::clamp(radius - distance, 0.f, 1.f) * kFull);
      row[dx] = std::max(row[dx], covered);
    }
  }
}

}  // namespace

uint8_t GlyphImage::At(int x, int y) const {
  const bool inside = x >= 0 && x < width && y >= 0 && y < height;
  return inside ? coverage[y * width + x] : 0;
}

GlyphImage GlyphImage::Grown(float radius) const {
  // The largest disc has radius + 1, whose whole part is this border, so no stamp leaves the
  // image.
  const int border = static_cast<int>(radius) + 1;
  GlyphImage grown{width + 2 * border, height + 2 * border, left - border, top + border};
  grown.coverage.resize(static_cast<size_t>(grown.width) * grown.height);

  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y) == 0) continue;
      // A partly covered pixel tells where in it the edge runs, which keeps curves smooth.
      const float edge = static_cast<float>(At(x, y)) / kFull;
      // Radius 1 fills just the pixel itself, which is enough inside the shape and saves work.
      StampDisc(grown, x + border, y + border, IsInterior(*this, x, y) ? 1 : radius + edge);
    }
  }
  return grown;
}

}  // namespace Engine
