/*
 * Builds a program from GLSL text: each stage is compiled and attached, then the pair is linked. A
 * refusal at either step throws DisplayError with the driver's log, cut to fit a fixed buffer.
 */
#include "Engine/Render/Gl/Program.h"

#include <fmt/format.h>

#include <array>

#include "Engine/Render/Window.h"

namespace Engine::Gl {
namespace {

using InfoLog = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view prefix, std::string_view body) {
  // The version must be the first line of the text, and the prefix must precede the body so that
  // its declarations and defines take effect there.
  const std::string text =
      fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", prefix, body);
  const char* characters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);

  GLint isCompiled = GL_FALSE;
  InfoLog log{};
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  // Only flags the shader: OpenGL keeps it for as long as it is attached to the program.
  glDeleteShader(shader);
  if (!isCompiled) throw DisplayError(fmt::format("OpenGL refused a shader: {}", log.data()));
}

}  // namespace

Program::Program(const ShaderSource& source, std::string_view defines) : _name(glCreateProgram()) {
  Attach(_name, GL_VERTEX_SHADER, source.inputs, source.vertex);
  Attach(_name, GL_FRAGMENT_SHADER, defines, source.fragment);
  glLinkProgram(_name);

  GLint isLinked = GL_FALSE;
  InfoLog log{};
  glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
  glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
  if (!isLinked) throw DisplayError(fmt::format("OpenGL refused a program: {}", log.data()));
}

}  // namespace Engine::Gl
