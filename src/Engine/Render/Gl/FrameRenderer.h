#pragma once

#include "Engine/Render/Gl/DrawListPass.h"
#include "Engine/Render/Gl/MeshPass.h"

namespace Engine::Gl {

/// Draws whole frames, and owns everything on the GPU. It needs a current context all its life.
class FrameRenderer {
 public:
  /// A software rasteriser shades only what it has been handed, and left alone it is handed a
  /// frame's triangles at the end, while the processor's other cores wait. With
  /// `trianglesPerSubmission` they go in parts, each shaded while the next is prepared. A graphics
  /// processor that draws tile by tile would store and reload the picture for each part.
  struct Options {
    int samples = 0;
    bool shadows = true;
    int trianglesPerSubmission = 0;  ///< 0: the whole frame at once.
  };

  FrameRenderer(const glm::ivec2& size, const Options& options);

  FrameStats Draw(const glm::ivec2& size);
  /// The last frame drawn.
  const RenderTarget& Picture() const { return _picture; }

 private:
  void DrawCamera(const Camera& camera, const RenderTarget& target);
  void DrawSeeThroughs(const DrawQueue& queue);
  void DrawOverlay();

  Options _options;
  FrameStats _stats;
  RenderTarget _picture;
  TextureStore _textures;
  MeshPass _meshPass;
  DrawListPass _drawListPass;
  DrawList _list;
};

}  // namespace Engine::Gl
