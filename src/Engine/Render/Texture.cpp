/*
 * Holds an image's pixels in memory, row by row, and remembers which rows were written until
 * TakeChangedRows hands them over. An empty pixel list marks a render target, which Write and
 * SavePng refuse.
 */
#include "Engine/Render/Texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "Engine/Core/Math.h"

namespace Engine {
namespace {

std::shared_ptr<const Texture> MakeSoftDot() {
  constexpr int kSize = 64;
  constexpr float kRadius = kSize / 2.f;
  std::vector<Color32> pixels;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Measured from pixel centres. In the corners it exceeds 1, where smoothstep stays at 1 and
      // the alpha at 0.
      const float distance = glm::length(Vec2(x, y) + 0.5f - kRadius) / kRadius;
      pixels.push_back({.a = Color32::ToByte(1 - glm::smoothstep(0.f, 1.f, distance))});
    }
  }
  auto texture = std::make_shared<Texture>(kSize, kSize);
  texture->Write(0, 0, kSize, kSize, pixels);
  return texture;
}

}  // namespace

Texture::Texture(int width, int height, TextureOptions options)
    : _width(width), _height(height), _options(options) {
  // Refusing empty sizes also keeps an ordinary texture from passing for a render target.
  if (width <= 0 || height <= 0) {
    throw std::invalid_argument(fmt::format("a texture cannot be {} x {}", width, height));
  }
  _pixels.assign(static_cast<size_t>(width) * height, Color32{0, 0, 0, 0});
}

std::shared_ptr<Texture> Texture::ForRendering(int width, int height) {
  auto texture = std::make_shared<Texture>(width, height);
  // Assigning a new vector releases the memory, which clear() would not.
  texture->_pixels = std::vector<Color32>();
  return texture;
}

const std::shared_ptr<const Texture>& Texture::SoftDot() {
  static const std::shared_ptr<const Texture> dot = MakeSoftDot();
  return dot;
}

void Texture::Write(int x, int y, int width, int height, std::span<const Color32> pixels) {
  // Written so that no sum or product can overflow.
  const bool inside =
      x >= 0 && y >= 0 && width >= 0 && height >= 0 && width <= _width - x && height <= _height - y;
  if (IsRenderTarget() || !inside || std::ssize(pixels) != std::ptrdiff_t{width} * height) {
    throw std::out_of_range("the pixels do not fit the texture");
  }
  for (int row = 0; row < height; ++row) {
    // In a texture 10 wide, a rectangle at (2, 3) starts at pixel 3 * 10 + 2 = 32.
    std::ranges::copy(pixels.subspan(static_cast<std::size_t>(row) * width, width),
                      _pixels.begin() + std::ptrdiff_t{y + row} * _width + x);
  }
  // An empty range must first move to y, or its 0 would draw in all the rows above. Later writes
  // widen it: rows 2 to 4 and 10 to 12 become 2 to 12.
  if (_changed.first == _changed.end) _changed = {y, y};
  _changed = {std::min(_changed.first, y), std::max(_changed.end, y + height)};
}

void Texture::SavePng(const std::filesystem::path& file) const {
  constexpr int kBitsPerPixel = 32;
  // SDL only reads the pixels, but its surfaces know no const.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(_pixels.data()), _width, _height,
                                         kBitsPerPixel, _width * sizeof(Color32),
                                         SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (IsRenderTarget() || !surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

// Taking the rows also resets them, so a second caller gets an empty range until the next write.
Texture::Rows Texture::TakeChangedRows() const { return std::exchange(_changed, {}); }

}  // namespace Engine
