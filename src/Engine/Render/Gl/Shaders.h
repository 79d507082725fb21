#pragma once

#include "Engine/Render/Gl/Program.h"

/// The renderer's GLSL. Colours are lit as they are stored, with no conversion to linear light:
/// it keeps a palette's colours on screen, and a software rasteriser's pixels cheap.
namespace Engine::Gl::Shaders {

/// Goes before the vertex shaders of meshes. The locations match GpuMesh and MeshPass.
constexpr std::string_view kMeshInputs = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec2 glowAndTint;
layout(location = 4) in mat3x4 toWorldRows;
layout(location = 7) in vec4 color;
layout(location = 8) in vec4 flash;
layout(location = 9) in vec4 emissionAndVertexColors;
uniform mat4 viewProjection;
)";

/// Lit per vertex, which is exact for flat faces; a pixel only mixes sun, shade and fog.
constexpr ShaderSource kSurface{.inputs = kMeshInputs,
                                .vertex = R"(
uniform mat4 toShadowMap;
uniform vec3 toSun;
uniform vec3 eye;
uniform vec3 forward;
uniform vec4 sunColor;
uniform vec4 skyColor;
uniform vec4 groundColor;
uniform vec2 fogRange;
uniform float shadowStrength;
uniform float shadowOffset;
uniform float unlit;
uniform float twoSided;
out vec4 inShade;
out vec4 sunlightAndFog;
out vec3 shadowPoint;

void main() {
  vec3 world = vec4(position, 1.0) * toWorldRows;
  gl_Position = viewProjection * vec4(world, 1.0);

  mat3 rows = mat3(toWorldRows);
  vec3 scaleSquared = rows[0] * rows[0] + rows[1] * rows[1] + rows[2] * rows[2];
  vec3 facing = normalize(normal / max(scaleSquared, 1e-8) * rows + vec3(0.0, 1e-9, 0.0));
  facing *= twoSided * dot(facing, eye - world) < 0.0 ? -1.0 : 1.0;

  vec4 own = mix(vec4(1.0), vertexColor, emissionAndVertexColors.w);
  vec3 tint = mix(vec3(1.0), color.rgb, max(glowAndTint.y, 1.0 - emissionAndVertexColors.w));
  vec3 surface = own.rgb * tint * (1.0 - flash.a) + flash.rgb;

  // A weak lamp at the eye keeps apart the faces that the sun does not reach.
  vec3 fill = mix(groundColor.rgb, skyColor.rgb, facing.y * 0.5 + 0.5);
  fill *= 0.90 + 0.25 * max(-dot(facing, forward), 0.0);
  // Shade deepens a colour instead of greying it; the sun gives back what that takes.
  vec3 hue = surface / max(max(surface.r, surface.g), max(surface.b, 0.01));
  vec3 deepening = fill * (1.0 - hue) * 0.2;
  fill -= deepening;
  vec3 sun = (sunColor.rgb + deepening) * max(dot(facing, toSun), 0.0);
  float glow = max(max(glowAndTint.x, unlit), flash.a * 0.5);
  vec3 shade = mix(fill + sun * (1.0 - shadowStrength), vec3(1.0), glow);

  inShade = vec4(surface * shade + emissionAndVertexColors.rgb, own.a * color.a);
  sunlightAndFog.rgb = surface * sun * shadowStrength * (1.0 - glow);
  sunlightAndFog.a = (dot(world - eye, forward) - fogRange.x) / (fogRange.y - fogRange.x);
  shadowPoint = (toShadowMap * vec4(world + facing * shadowOffset, 1.0)).xyz;
}
)",
                                .fragment = R"(
uniform highp sampler2DShadow shadowMap;
uniform float shadowTexel;
uniform vec4 fogColor;
in vec4 inShade;
in vec4 sunlightAndFog;
in vec3 shadowPoint;
out vec4 pixel;

float Sunlit() {
#ifdef SHADOWS
  vec3 a = vec3(1.1, 0.45, 0.0) * shadowTexel;
  vec3 b = vec3(-0.45, 1.1, 0.0) * shadowTexel;
  return 0.25 * (texture(shadowMap, shadowPoint + a) + texture(shadowMap, shadowPoint - a) +
                 texture(shadowMap, shadowPoint + b) + texture(shadowMap, shadowPoint - b));
#else
  return 1.0;
#endif
}

void main() {
  vec3 lit = inShade.rgb + sunlightAndFog.rgb * Sunlit();
  float fog = clamp(sunlightAndFog.a, 0.0, 1.0) * fogColor.a;
  pixel = vec4(mix(lit, fogColor.rgb, fog), 1.0) * inShade.a;
}
)"};

/// Depth alone, for the shadow map.
constexpr ShaderSource kCaster{.inputs = kMeshInputs,
                               .vertex = R"(
void main() {
  vec3 world = vec4(position, 1.0) * toWorldRows;
  gl_Position = viewProjection * vec4(world, 1.0);
}
)",
                               .fragment = R"(
void main() {}
)"};

/// One colour, shifted on screen and pulled towards the eye: outlines.
constexpr ShaderSource kSilhouette{.inputs = kMeshInputs,
                                   .vertex = R"(
uniform vec2 shift;
uniform vec3 pull;

void main() {
  vec3 world = vec4(position, 1.0) * toWorldRows;
  gl_Position = viewProjection * vec4(world, 1.0);
  vec4 pulled = viewProjection * vec4(world + pull, 1.0);
  gl_Position.xy += shift * gl_Position.w;
  gl_Position.z = pulled.z / pulled.w * gl_Position.w;
}
)",
                                   .fragment = R"(
uniform vec4 ink;
out vec4 pixel;

void main() { pixel = vec4(ink.rgb, 1.0) * ink.a; }
)"};

/// Draw lists. Textures hold premultiplied colours, so that their edges filter without fringes.
constexpr ShaderSource kTextured{.vertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
uniform float upsideDown;
out vec2 texturePoint;
out vec4 tint;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  texturePoint = vec2(uv.x, mix(uv.y, 1.0 - uv.y, upsideDown));
  tint = vec4(color.rgb, 1.0) * color.a;
}
)",
                                 .fragment = R"(
uniform sampler2D image;
uniform vec4 addColor;
in vec2 texturePoint;
in vec4 tint;
out vec4 pixel;

void main() {
  vec4 tinted = texture(image, texturePoint) * tint;
  pixel = vec4(min(tinted.rgb + addColor.rgb * tinted.a, tinted.a), tinted.a);
}
)"};

}  // namespace Engine::Gl::Shaders
