/*
 * Keeps a GL texture for each Texture, found by its key, and brings it up to date at the moment it
 * is bound. The first Bind allocates storage for all levels and uploads the whole image; later
 * ones send just the rows that changed, if there are any. Colours are premultiplied by alpha on
 * the way, and smaller mipmap levels are computed on the CPU from the level above. Render targets
 * take another path: TargetOf supplies them for drawing, while Bind merely looks them up.
 */
#include "Engine/Render/Gl/TextureStore.h"

#include <algorithm>
#include <array>
#include <bit>

#include "Engine/Render/Gl/GlState.h"

namespace Engine::Gl {
namespace {

// The division rounds down: a channel of 200 at alpha 128 becomes 25600 / 255 = 100. With colours
// weighted by alpha, linear filtering does not bleed the hidden colour of clear texels into their
// neighbours.
Color32 Premultiplied(Color32 pixel) {
  const auto scale = [&](int channel) { return static_cast<uint8_t>(channel * pixel.a / 255); };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

// Counts the halvings of the longer side down to 1. A side of 100 has a bit width of 7, for 100,
// 50, 25, 12, 6, 3 and 1.
int LevelCount(const Texture& texture) {
  if (!texture.Options().mipmaps) return 1;
  return static_cast<int>(
      std::bit_width(static_cast<unsigned>(std::max(texture.Width(), texture.Height()))));
}

// The shorter side reaches 1 first and must stay there, not fall to 0: level 2 of an 8 by 2
// texture is 2 by 1.
glm::ivec2 LevelSize(const Texture& texture, int level) {
  return glm::max(glm::ivec2(texture.Width(), texture.Height()) >> level, 1);
}

// Works on whichever texture is bound, so Bind must bind the image first. The storage has no
// defined contents until UploadRows fills it.
void Allocate(const Texture& texture) {
  for (int level = 0; level < LevelCount(texture); ++level) {
    const glm::ivec2 size = LevelSize(texture, level);
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  }
  SetSampling(texture.Options().mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR,
              texture.Options().wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

/// The next level of a mipmap. Each texel filters the larger level linearly at the point under
/// its centre, which is the mean of four texels wherever a side halves exactly. Made here because
/// the software rasteriser first compiles shaders of its own to do it, which stalls a frame.
std::vector<Color32> Reduced(std::span<const Color32> pixels, glm::ivec2 size, glm::ivec2 smaller) {
  struct Tap {
    int low;
    int high;
    float weight;  ///< Of `high`.
  };
  // Finds, for each texel along one side, the two source texels to blend. From 4 to 2, the first
  // falls at 0.5 and takes half each of 0 and 1. From 5 to 2 it falls at 0.75 and takes a quarter
  // of 0 and three quarters of 1. The clamp matters for a side that is already 1, where both ends
  // are texel 0.
  const auto taps = [](int from, int to) {
    std::vector<Tap> result(to);
    for (int i = 0; i < to; ++i) {
      const float at = (i + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f;
      const float low = std::floor(at);
      result[i] = {.low = std::clamp(static_cast<int>(low), 0, from - 1),
                   .high = std::clamp(static_cast<int>(low) + 1, 0, from - 1),
                   .weight = at - low};
    }
    return result;
  };
  const std::vector<Tap> columns = taps(size.x, smaller.x);
  const std::vector<Tap> rows = taps(size.y, smaller.y);
  const auto texel = [&](int x, int y) {
    const Color32 pixel = pixels[static_cast<size_t>(y) * size.x + x];
    return Vec4(pixel.r, pixel.g, pixel.b, pixel.a);
  };

  std::vector<Color32> reduced;
  reduced.reserve(static_cast<size_t>(smaller.x) * smaller.y);
  for (const Tap& row : rows) {
    for (const Tap& column : columns) {
      const Vec4 top =
          glm::mix(texel(column.low, row.low), texel(column.high, row.low), column.weight);
      const Vec4 bottom =
          glm::mix(texel(column.low, row.high), texel(column.high, row.high), column.weight);
      const glm::u8vec4 mean(glm::round(glm::mix(top, bottom, row.weight)));
      reduced.push_back({mean.r, mean.g, mean.b, mean.a});
    }
  }
  return reduced;
}

void UploadRows(const Texture& texture, Texture::Rows rows) {
  // Every smaller level depends on all of the first.
  if (texture.Options().mipmaps) rows = {0, texture.Height()};
  const int width = texture.Width();
  const int height = rows.end - rows.first;
  std::vector<Color32> pixels(static_cast<size_t>(width) * height);
  std::ranges::transform(
      texture.Pixels().subspan(static_cast<size_t>(rows.first) * width, pixels.size()),
      pixels.begin(), Premultiplied);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.data());
  for (int level = 1; level < LevelCount(texture); ++level) {
    const glm::ivec2 size = LevelSize(texture, level);
    // Starts from the level just made, which is already premultiplied, so Premultiplied must not
    // run again here.
    pixels = Reduced(pixels, LevelSize(texture, level - 1), size);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
  }
}

}  // namespace

TextureStore::TextureStore(int samples) : _samples(samples) {
  _white.Write(0, 0, 1, 1, std::array{Color32{}});
}

void TextureStore::Bind(const Texture* texture) {
  if (!texture) texture = &_white;
  if (texture->IsRenderTarget()) {
    // Making the target here would unbind the one that is being drawn into.
    const RenderTarget* target = _targets.Find(texture->Key());
    // A target that has not been made yet shows as the transparent texture, which goes through the
    // ordinary image path below.
    return target ? glBindTexture(GL_TEXTURE_2D, target->Image()) : Bind(&_transparent);
  }

  Image& image = _images.Get(texture->Key());
  glBindTexture(GL_TEXTURE_2D, image.object.Name());
  Texture::Rows rows = texture->TakeChangedRows();
  // The old value is false just once for an image, so storage is made once and the changed rows
  // then give way to the full height.
  if (!std::exchange(image.isAllocated, true)) {
    Allocate(*texture);
    rows = {0, texture->Height()};
  }
  if (rows.first != rows.end) UploadRows(*texture, rows);
}

const RenderTarget& TextureStore::TargetOf(const Texture& texture) {
  return _targets.Get(texture.Key(), glm::ivec2(texture.Width(), texture.Height()), _samples);
}

void TextureStore::DropOrphans() {
  _images.DropOrphans();
  _targets.DropOrphans();
}

}  // namespace Engine::Gl
