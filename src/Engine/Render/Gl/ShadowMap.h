#pragma once

#include "Engine/Render/Gl/GlObject.h"

namespace Engine::Gl {

/// The depth of the scene as the sun sees it.
class ShadowMap {
 public:
  ShadowMap();

  /// Binds and clears it.
  void BindForCasters() const;
  GLuint Image() const { return _depth.Name(); }

 private:
  TextureObject _depth;
  Framebuffer _frame;
};

}  // namespace Engine::Gl
