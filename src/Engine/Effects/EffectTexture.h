#pragma once

#include <memory>
#include <string_view>

#include "Engine/Resources/Resources.h"

namespace Engine {

class Sprite;
class Texture;

/// An SVG picture as a texture of its own, at the size that the file gives. Unlike a picture in the
/// UI's atlas it can be repeated and seen from afar.
class EffectTexture {
 public:
  static constexpr std::string_view kExtension = ".svg";
  static std::shared_ptr<EffectTexture> Load(const ContentFile& file);

  explicit EffectTexture(Resource<Sprite> sprite) : _sprite(std::move(sprite)) {}

  /// Rasterised when first asked for.
  const std::shared_ptr<const Texture>& Get() const;

 private:
  Resource<Sprite> _sprite;
  mutable std::shared_ptr<const Texture> _texture;
};

}  // namespace Engine
