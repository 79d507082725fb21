#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

/// How much of each pixel one character covers, with the rows from the top down.
struct GlyphImage {
  int width = 0;
  int height = 0;
  /// The top-left corner, in pixels right of and above the pen's place on the baseline.
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;

  uint8_t At(int x, int y) const;

  /// The same shape, thicker by `radius` pixels all round: what an outline is drawn with.
  GlyphImage Grown(float radius) const;
};

}  // namespace Engine
