#pragma once

#include <optional>

#include "Engine/Core/Math.h"
#include "Engine/Render/Gl/GlObject.h"
#include "Engine/Render/Texture.h"

namespace Engine::Gl {

/// A picture that cameras draw into, with depth, stencil and, if asked for, multisampling.
class RenderTarget {
 public:
  RenderTarget(const glm::ivec2& size, int samples);

  const glm::ivec2& Size() const { return _size; }
  GLuint Image() const { return _image.Name(); }

  void BindForWorld() const;
  /// Finishes the world's image and binds that, so that the overlay pays for no samples.
  void Resolve() const;

  void CopyToWindow() const;
  Texture Read() const;

 private:
  struct Multisampled {
    Framebuffer frame;
    Renderbuffer color;
  };

  void Copy(GLuint source, GLuint destination) const;

  glm::ivec2 _size;
  TextureObject _image;
  Framebuffer _frame;
  Renderbuffer _depthAndStencil;
  std::optional<Multisampled> _multisampled;
};

}  // namespace Engine::Gl
