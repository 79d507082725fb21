#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace Engine::Gl {

/// Owns one OpenGL name of the kind that a pair of glGen and glDelete functions deals in.
template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &_name); }
  Object(Object&& other) noexcept : _name(std::exchange(other._name, 0)) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(_name, other._name);
    return *this;
  }
  ~Object() { Delete(1, &_name); }

  GLuint Name() const { return _name; }

 private:
  GLuint _name = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

}  // namespace Engine::Gl
