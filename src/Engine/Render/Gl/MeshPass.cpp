/*
 * Draws instanced batches through one shared routine, which fetches the GPU's copy of a mesh, sets
 * culling and winding, and draws it whole or by its visible patches. Shadows must be drawn before
 * the lit surfaces that sample them. Begin must come before surfaces and outlines, since it stores
 * the view, fog and shadow state that they read. Triangle and call counts go straight into the
 * caller's stats, while a separate running total decides when to flush.
 */
#include "Engine/Render/Gl/MeshPass.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Screen.h"
#include "Engine/Render/Gl/GlState.h"
#include "Engine/Render/Gl/Shaders.h"

namespace Engine::Gl {
namespace {

constexpr GLuint kFirstInstanceAttribute = 4;
// One attribute for each Vec4 of an instance. The shaders' inputs take locations 4 to 9: three for
// the rows of the matrix and one for each of the other three vectors.
constexpr GLuint kInstanceAttributeCount = sizeof(DrawQueue::Instance) / sizeof(Vec4);

/// Together these keep a surface from shading itself. The first is in texels along its normal.
constexpr float kShadowNormalOffset = 1.5f;
// Grows with a triangle's slope in depth as the light sees it; the constant below is in the
// smallest steps that the depth format can tell apart.
constexpr float kShadowSlopeBias = 2;
constexpr float kShadowConstantBias = 8;

/// An outline is its meshes' silhouette, drawn again a little way off in each of these directions.
constexpr int kOutlineDirections = 8;
/// Lifts an outline off the ground on which its object stands.
constexpr float kOutlinePull = 0.5f;
// Serves both as the number of distinct marks and as the mask that compares all eight stencil
// bits.
constexpr GLint kStencilValues = 255;

void SetLight(const Program& program, const CameraView& view, const Lighting& lighting) {
  constexpr float kLeastFogDepth = 0.01f;
  program.Use();
  program.Set("viewProjection", view.viewProjection);
  program.Set("eye", view.position);
  program.Set("forward", view.forward);
  program.Set("toSun", -lighting.SunDirection());
  program.Set("sunColor", lighting.sunColor);
  program.Set("skyColor", lighting.skyColor);
  program.Set("groundColor", lighting.groundColor);
  program.Set("shadowStrength", lighting.shadowStrength);
  // The vertex shader divides by the length of this range, so it must not be zero: a start and end
  // of 50 become 50 and 50.01.
  program.Set("fogRange", Vec2(lighting.fogStart,
                               std::max(lighting.fogEnd, lighting.fogStart + kLeastFogDepth)));
}

}  // namespace

MeshPass::MeshPass(FrameStats& stats, int trianglesPerSubmission)
    : _stats(stats),
      _trianglesPerSubmission(trianglesPerSubmission),
      _shadowedSurface(Shaders::kSurface, "#define SHADOWS"),
      _plainSurface(Shaders::kSurface),
      _caster(Shaders::kCaster),
      _silhouette(Shaders::kSilhouette) {}

void MeshPass::DrawShadows(std::span<const DrawQueue::Batch> casters, const SunView& sun) {
  _shadowMap.BindForCasters();
  SetBlend(Blend::Opaque);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kShadowSlopeBias, kShadowConstantBias);
  _caster.Use();
  _caster.Set("viewProjection", sun.viewProjection);
  for (const DrawQueue::Batch& batch : casters) {
    Draw(batch, sun.viewProjection, {_stats.shadowTriangles, _stats.shadowDrawCalls},
         /*isCaster=*/true);
  }
  // Left on, these two would shift and clip what later passes draw.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDisable(GL_SCISSOR_TEST);
}

void MeshPass::Begin(const CameraView& view, const Lighting& lighting,
                     const std::optional<SunView>& sun) {
  _view = view;
  _fogColor = lighting.fogColor;
  _hasShadows = sun.has_value();
  // Marks begin again at 1, so any left in the stencil from an earlier view would block new
  // outlines unless cleared.
  _outlineCount = 0;
  SetLight(_plainSurface, view, lighting);
  if (!sun) return;

  SetLight(_shadowedSurface, view, lighting);
  // Takes -1..1 to 0..1 on all three axes, scaling first and then moving: -1 becomes -0.5, then 0.
  // Depth needs it too, for the comparison with the map.
  const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
  _shadowedSurface.Set("toShadowMap", clipToTexture * sun->viewProjection);
  // Turns texels into world units: where a texel spans 0.02, the offset is 0.03.
  _shadowedSurface.Set("shadowOffset", sun->texelSize * kShadowNormalOffset);
  _shadowedSurface.Set("shadowTexel", 1.f / SunView::kMapSize);
}

void MeshPass::DrawSurfaces(const DrawQueue::Batch& batch) {
  const DrawQueue::Style& style = batch.style;
  // An unlit surface has a glow of 1, which cancels its sunlight, so sampling the shadow map would
  // change nothing.
  const Program& program = _hasShadows && !style.unlit ? _shadowedSurface : _plainSurface;
  program.Use();
  program.Set("unlit", style.unlit ? 1.f : 0.f);
  program.Set("twoSided", style.twoSided ? 1.f : 0.f);
  // Added light is dimmed by fog, where a surface takes on its colour.
  program.Set("fogColor", style.blend == Blend::Additive ? Color{0, 0, 0, _fogColor.a} : _fogColor);
  glBindTexture(GL_TEXTURE_2D, _shadowMap.Image());
  SetBlend(style.blend);
  DrawInView({&batch, 1});
}

void MeshPass::DrawOutline(const DrawQueue::Silhouette& silhouette, float aspect) {
  _silhouette.Use();
  _silhouette.Set("viewProjection", _view.viewProjection);
  _silhouette.Set("pull", _view.forward * -kOutlinePull);
  SetBlend(Blend::Alpha);

  // Each pixel is marked when first drawn, and the object's own are marked with clear ink.
  glEnable(GL_STENCIL_TEST);
  // Marks run from 1 to 255 and then repeat, never using 0, so a cleared stencil always passes. A
  // new mark for each outline lets one cross another.
  glStencilFunc(GL_NOTEQUAL, _outlineCount++ % kStencilValues + 1, kStencilValues);
  // Marks the object even where the depth test hides it, so its outline cannot show through inside
  // its own shape.
  glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
  _silhouette.Set("ink", Color{0, 0, 0, 0});
  _silhouette.Set("shift", Vec2(0));
  DrawInView(silhouette.meshes);

  // From here only pixels actually drawn are marked, so the overlapping shifted copies blend a
  // translucent colour just once.
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  _silhouette.Set("ink", silhouette.color);
  // Clip space is 2 high, hence the doubling, and dividing x by the aspect keeps the width even.
  // With a reference height of 600, a width of 3 gives 0.01 vertically and, at an aspect of 2,
  // 0.005 horizontally.
  const Vec2 reach = Vec2(1 / aspect, 1) * (2 * silhouette.width / Screen::kReferenceSize.y);
  for (int i = 0; i < kOutlineDirections; ++i) {
    const float angle = glm::radians(360.f * i / kOutlineDirections);
    _silhouette.Set("shift", Vec2(std::cos(angle), std::sin(angle)) * reach);
    DrawInView(silhouette.meshes);
  }
  glDisable(GL_STENCIL_TEST);
}

void MeshPass::DrawInView(std::span<const DrawQueue::Batch> batches) {
  for (const DrawQueue::Batch& batch : batches) {
    Draw(batch, _view.viewProjection, {_stats.triangles, _stats.drawCalls});
  }
}

void MeshPass::Draw(const DrawQueue::Batch& batch, const Mat4& viewProjection, Cost cost,
                    bool isCaster) {
  const Mesh& mesh = *batch.style.mesh;
  GpuMesh& buffers = _meshes.Get(mesh.Key());
  buffers.Bind(mesh);
  SetEnabled(GL_CULL_FACE, !batch.style.twoSided);
  // Mirroring reverses the order of a triangle's corners on screen, so the front face must flip
  // with it or culling would remove the wrong side.
  glFrontFace(batch.style.mirrored ? GL_CCW : GL_CW);

  const auto drawRange = [&](GpuMesh::IndexRange range, size_t copies) {
    // The same range serves both halves of the index buffer; casters only add the offset.
    DrawTriangles((isCaster ? buffers.CasterOffset() : 0) + range.first, range.count, copies);
    const int triangles = static_cast<int>(range.count / 3 * copies);
    cost.triangles += triangles;
    ++cost.drawCalls;
    _trianglesUnsubmitted += triangles;
    // The total carries over between batches, and a draw is never split. With a limit of 1000, two
    // draws of 600 flush after the second and start again from 0.
    if (_trianglesPerSubmission > 0 && _trianglesUnsubmitted >= _trianglesPerSubmission) {
      glFlush();
      _trianglesUnsubmitted = 0;
    }
  };
  if (!buffers.HasPatches()) {
    BindInstances(batch.instances);
    return drawRange({0, mesh.Indices().size()}, batch.instances.size());
  }
  // Each copy sees different patches, so each is bound and drawn alone.
  for (const DrawQueue::Instance& instance : batch.instances) {
    BindInstances({&instance, 1});
    // Including the instance's transform puts the frustum in the mesh's own space, where the
    // patches' bounds are.
    for (const auto& range : buffers.PatchesIn(Frustum(viewProjection * instance.ToWorld()))) {
      drawRange(range, 1);
    }
  }
}

// The pointers go into the bound vertex array, so the mesh's Bind must come first. They are set
// for each upload because every mesh has its own array, while the instance buffer is shared.
void MeshPass::BindInstances(std::span<const DrawQueue::Instance> instances) {
  Upload(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
  for (GLuint i = 0; i < kInstanceAttributeCount; ++i) {
    const GLuint location = kFirstInstanceAttribute + i;
    SetAttribute(location, 4, GL_FLOAT, sizeof(DrawQueue::Instance), i * sizeof(Vec4));
    // Advances once per instance instead of once per vertex.
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace Engine::Gl
