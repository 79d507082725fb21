#pragma once

#include "Engine/Render/Gl/GpuCache.h"
#include "Engine/Render/Gl/RenderTarget.h"

namespace Engine::Gl {

/// The GPU's side of every texture in use.
class TextureStore {
 public:
  explicit TextureStore(int samples);

  /// Uploads what has changed first. None binds plain white.
  void Bind(const Texture* texture);
  const RenderTarget& TargetOf(const Texture& texture);
  void DropOrphans();

 private:
  struct Image {
    TextureObject object;
    bool isAllocated = false;
  };

  int _samples;
  Texture _white{1, 1};
  Texture _transparent{1, 1};
  GpuCache<Image> _images;
  GpuCache<RenderTarget> _targets;
};

}  // namespace Engine::Gl
