/*
 * Thin wrappers that set OpenGL state or issue a draw; they remember nothing, so each acts on
 * whatever texture, buffer or vertex array is bound at the time.
 */
#include "Engine/Render/Gl/GlState.h"

namespace Engine::Gl {
namespace {

/// OpenGL takes offsets into buffers in the guise of pointers.
const void* AsPointer(size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

void SetEnabled(GLenum capability, bool isEnabled) {
  isEnabled ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
  SetEnabled(GL_BLEND, blend != Blend::Opaque);
  // The mask governs depth clears as well as draws, so clearing depth needs Opaque set first.
  glDepthMask(blend == Blend::Opaque);
  if (blend == Blend::Additive) {
    // Adds light to the colour but keeps the target's alpha, whose factors are zero for the source
    // and one for what is there.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void SetSampling(GLint minFilter, GLint wrap) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetAttribute(GLuint location, GLint size, GLenum type, size_t stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, size, type, type == GL_UNSIGNED_BYTE, stride, AsPointer(offset));
}

void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instanceCount) {
  // The offset is in bytes: first index 6 becomes 24.
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                          AsPointer(firstIndex * sizeof(GLuint)), instanceCount);
}

}  // namespace Engine::Gl
