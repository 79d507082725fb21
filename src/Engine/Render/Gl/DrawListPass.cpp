/*
 * Uploads a draw list's vertices and indices, then draws its runs in order, setting texture, added
 * colour and blending before each. The vertex layout is recorded once in the constructor, and Draw
 * refills the same buffers on every call.
 */
#include "Engine/Render/Gl/DrawListPass.h"

#include "Engine/Render/Gl/GlState.h"
#include "Engine/Render/Gl/Shaders.h"

namespace Engine::Gl {

DrawListPass::DrawListPass(TextureStore& textures, FrameStats& stats)
    : _textures(textures), _stats(stats), _program(Shaders::kTextured) {
  glBindVertexArray(_array.Name());
  glBindBuffer(GL_ARRAY_BUFFER, _vertices.Name());
  SetAttribute(0, 3, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, position));
  SetAttribute(1, 2, GL_FLOAT, sizeof(DrawVertex), offsetof(DrawVertex, uv));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(DrawVertex), offsetof(DrawVertex, color));
}

void DrawListPass::Draw(const DrawList& list, const Mat4& viewProjection) {
  if (list.IsEmpty()) return;
  glBindVertexArray(_array.Name());
  Upload(GL_ARRAY_BUFFER, _vertices, list.Vertices(), GL_STREAM_DRAW);
  // The index buffer's binding belongs to the vertex array, which must therefore be bound first.
  Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, list.Indices(), GL_STREAM_DRAW);
  // Corners may go round either way, so neither side can be culled.
  glDisable(GL_CULL_FACE);
  _program.Use();
  _program.Set("viewProjection", viewProjection);

  for (const auto& [state, first, count] : list.Runs()) {
    _textures.Bind(state.texture.get());
    _program.Set("upsideDown", state.texture && state.texture->IsRenderTarget() ? 1.f : 0.f);
    _program.Set("addColor", state.addColor.ToColor());
    SetBlend(state.blend);
    DrawTriangles(first, count);
    _stats.triangles += count / 3;
    ++_stats.drawCalls;
  }
}

}  // namespace Engine::Gl
