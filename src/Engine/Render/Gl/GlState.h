#pragma once

#include <cstddef>
#include <span>

#include "Engine/Render/Blend.h"
#include "Engine/Render/Gl/GlObject.h"

/// Small steps that several passes share.
namespace Engine::Gl {

void SetEnabled(GLenum capability, bool isEnabled);
/// Shaders write premultiplied colours. Only what is opaque writes depth.
void SetBlend(Blend blend);
/// Sets up the bound texture.
void SetSampling(GLint minFilter, GLint wrap);

/// Points an attribute into the bound buffer. Bytes are read as 0 to 1.
void SetAttribute(GLuint location, GLint size, GLenum type, size_t stride, size_t offset);
void DrawTriangles(size_t firstIndex, size_t indexCount, size_t instanceCount = 1);

template <class T>
void Upload(GLenum target, const Buffer& buffer, std::span<const T> items, GLenum usage) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, items.size_bytes(), items.data(), usage);
}

}  // namespace Engine::Gl
