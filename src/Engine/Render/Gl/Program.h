#pragma once

#include <string_view>

#include "Engine/Core/Color.h"
#include "Engine/Core/Math.h"
#include "Engine/Render/Gl/GlObject.h"

namespace Engine::Gl {

struct ShaderSource {
  std::string_view inputs;  ///< Declarations that several vertex shaders share.
  std::string_view vertex;
  std::string_view fragment;
};

/// A linked pair of shaders. Its uniforms can be set while it is in use.
class Program {
 public:
  /// `defines` go before the fragment shader. Throws DisplayError.
  explicit Program(const ShaderSource& source, std::string_view defines = "");
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(_name); }

  void Use() const { glUseProgram(_name); }

  void Set(const char* uniform, float value) const { glUniform1f(Find(uniform), value); }
  void Set(const char* uniform, const Vec2& v) const { glUniform2f(Find(uniform), v.x, v.y); }
  void Set(const char* uniform, const Vec3& v) const { glUniform3f(Find(uniform), v.x, v.y, v.z); }
  void Set(const char* uniform, const Color& color) const {
    glUniform4f(Find(uniform), color.r, color.g, color.b, color.a);
  }
  void Set(const char* uniform, const Mat4& matrix) const {
    glUniformMatrix4fv(Find(uniform), 1, GL_FALSE, &matrix[0][0]);
  }

 private:
  GLint Find(const char* uniform) const { return glGetUniformLocation(_name, uniform); }

  GLuint _name;
};

}  // namespace Engine::Gl
