#include "Engine/Render/Gl/TextureStore.h"

#include <array>

#include "Engine/Render/Gl/GlState.h"

namespace Engine::Gl {
namespace {

Color32 Premultiplied(Color32 pixel) {
  const auto scale = [&](int channel) { return static_cast<uint8_t>(channel * pixel.a / 255); };
  return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

void Allocate(const Texture& texture) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA,
               GL_UNSIGNED_BYTE, nullptr);
  SetSampling(texture.Options().mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR,
              texture.Options().wrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

void UploadRows(const Texture& texture, Texture::Rows rows) {
  const int width = texture.Width();
  const int height = rows.end - rows.first;
  std::vector<Color32> pixels(static_cast<size_t>(width) * height);
  std::ranges::transform(
      texture.Pixels().subspan(static_cast<size_t>(rows.first) * width, pixels.size()),
      pixels.begin(), Premultiplied);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, width, height, GL_RGBA, GL_UNSIGNED_BYTE,
                  pixels.data());
  if (texture.Options().mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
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
    return target ? glBindTexture(GL_TEXTURE_2D, target->Image()) : Bind(&_transparent);
  }

  Image& image = _images.Get(texture->Key());
  glBindTexture(GL_TEXTURE_2D, image.object.Name());
  Texture::Rows rows = texture->TakeChangedRows();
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
