/*
 * Manages a texture-backed framebuffer and, with more than one sample, a second framebuffer that
 * the world is drawn into. Resolve copies the samples into the texture, so it must follow the
 * world's drawing and precede any reading or copying to the window. Without multisampling both
 * roles fall to the same framebuffer, and Resolve merely binds it.
 */
#include "Engine/Render/Gl/RenderTarget.h"

#include <fmt/format.h>

#include "Engine/Render/Gl/GlState.h"
#include "Engine/Render/Window.h"

namespace Engine::Gl {
namespace {

// Works on the framebuffer bound at the time. Zero samples gives ordinary storage.
void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, const glm::ivec2& size,
            int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
}

}  // namespace

RenderTarget::RenderTarget(const glm::ivec2& size, int samples) : _size(size) {
  glBindTexture(GL_TEXTURE_2D, _image.Name());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  SetSampling(GL_LINEAR, GL_CLAMP_TO_EDGE);
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.Name());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _image.Name(), 0);
  glClearColor(0, 0, 0, 0);
  // New texture storage has undefined contents, so the picture starts as transparent black.
  glClear(GL_COLOR_BUFFER_BIT);

  if (samples > 1) {
    // The temporary's names are moved in, leaving it with 0, which OpenGL ignores on deletion.
    _multisampled = Multisampled{};
    glBindFramebuffer(GL_FRAMEBUFFER, _multisampled->frame.Name());
    Attach(_multisampled->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  }
  // Goes to whichever framebuffer was bound last, the multisampled one if there is one. Its sample
  // count must match the colour's, or the framebuffer is incomplete.
  Attach(_depthAndStencil, GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size,
         _multisampled ? samples : 0);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw DisplayError(fmt::format("OpenGL cannot draw a picture of {} x {}", size.x, size.y));
  }
}

void RenderTarget::BindForWorld() const {
  glBindFramebuffer(GL_FRAMEBUFFER, _multisampled ? _multisampled->frame.Name() : _frame.Name());
  glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Resolve() const {
  if (_multisampled) Copy(_multisampled->frame.Name(), _frame.Name());
  // Copy leaves different framebuffers bound for reading and drawing; this sets both to the
  // finished image.
  glBindFramebuffer(GL_FRAMEBUFFER, _frame.Name());
}

// Framebuffer 0 is the window's, and it stays bound for drawing afterwards. Nothing is scaled.
void RenderTarget::CopyToWindow() const { Copy(_frame.Name(), 0); }

Texture RenderTarget::Read() const {
  std::vector<Color32> bottomUp(static_cast<size_t>(_size.x) * _size.y);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _frame.Name());
  glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  for (Color32& pixel : bottomUp) {
    // The picture may hold partial alpha from blending; the copy is made opaque.
    pixel.a = 255;
  }
  Texture picture(_size.x, _size.y);
  for (int row = 0; row < _size.y; ++row) {
    // OpenGL's first row is the bottom one, so rows are written in reverse: with a height of 4,
    // row 0 goes to 3.
    picture.Write(0, _size.y - 1 - row, _size.x, 1,
                  std::span(bottomUp).subspan(static_cast<std::size_t>(row) * _size.x, _size.x));
  }
  return picture;
}

void RenderTarget::Copy(GLuint source, GLuint destination) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
  // Copying from a multisampled source to a plain one averages the samples, which requires both
  // rectangles to be the same size.
  glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT,
                    GL_NEAREST);
}

}  // namespace Engine::Gl
