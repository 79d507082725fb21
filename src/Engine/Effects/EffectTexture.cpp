#include "Engine/Effects/EffectTexture.h"

#include "Engine/Render/Texture.h"
#include "Engine/Ui/Sprite.h"

namespace Engine {

std::shared_ptr<EffectTexture> EffectTexture::Load(const ContentFile& file) {
  return std::make_shared<EffectTexture>(Sprite::Load(file));
}

const std::shared_ptr<const Texture>& EffectTexture::Get() const {
  if (_texture) return _texture;
  const glm::ivec2 size = glm::ceil(_sprite->Size());
  std::vector<Color32> pixels = _sprite->Rasterize(size);
  // Black in the empty pixels would seep into the edges of the smaller copies.
  std::ranges::replace(pixels, Color32{0, 0, 0, 0}, Color32{.a = 0});

  auto texture =
      std::make_shared<Texture>(size.x, size.y, TextureOptions{.wrap = true, .mipmaps = true});
  texture->Write(0, 0, size.x, size.y, pixels);
  _texture = std::move(texture);
  return _texture;
}

}  // namespace Engine
