#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/FrameStats.h"
#include "Engine/Render/Gl/Program.h"
#include "Engine/Render/Gl/TextureStore.h"

namespace Engine::Gl {

/// Draws draw lists, one call for each run.
class DrawListPass {
 public:
  /// Counts what it draws in `stats`.
  DrawListPass(TextureStore& textures, FrameStats& stats);

  void Draw(const DrawList& list, const Mat4& viewProjection);

 private:
  TextureStore& _textures;
  FrameStats& _stats;
  Program _program;
  VertexArray _array;
  Buffer _vertices;
  Buffer _indices;
};

}  // namespace Engine::Gl
