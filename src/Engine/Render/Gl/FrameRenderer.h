#pragma once

#include "Engine/Render/Gl/DrawListPass.h"
#include "Engine/Render/Gl/MeshPass.h"

namespace Engine::Gl {

/// Draws whole frames, and owns everything on the GPU. It needs a current context all its life.
class FrameRenderer {
 public:
  FrameRenderer(const glm::ivec2& size, int samples, bool shadows);

  FrameStats Draw(const glm::ivec2& size);
  /// The last frame drawn.
  const RenderTarget& Picture() const { return _picture; }

 private:
  void DrawCamera(const Camera& camera, const RenderTarget& target);
  void DrawSeeThroughs(const DrawQueue& queue);
  void DrawOverlay();

  int _samples;
  bool _shadows;
  FrameStats _stats;
  RenderTarget _picture;
  TextureStore _textures;
  MeshPass _meshPass;
  DrawListPass _drawListPass;
  DrawList _list;
};

}  // namespace Engine::Gl
