/*
 * Draws a whole frame: first the cameras with a target texture, then the main camera into the
 * picture, then the overlay on top. For each camera a DrawQueue is filled, and its shadows, opaque
 * batches, outlines and see-through items are drawn in that order. The passes add to shared
 * statistics, which are reset at the start of a frame and returned at its end. One draw list is
 * reused for the see-through triangles and the overlay.
 */
#include "Engine/Render/Gl/FrameRenderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Gl/GlState.h"
#include "Engine/Render/Graphics.h"

namespace Engine::Gl {
namespace {

void Clear(const RenderTarget& target, const Color& color) {
  target.BindForWorld();
  glDepthMask(GL_TRUE);
  // The colour is multiplied by its alpha: white at alpha 0.5 clears to 0.5 in all four channels.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

FrameRenderer::FrameRenderer(const glm::ivec2& size, const Options& options)
    : _options(options),
      _picture(size, options.samples),
      _textures(options.samples),
      _meshPass(_stats, options.trianglesPerSubmission),
      _drawListPass(_textures, _stats) {
  glDepthFunc(GL_LEQUAL);
}

FrameStats FrameRenderer::Draw(const glm::ivec2& size) {
  Graphics::I().OnBeforeDraw.Emit();
  // Assigned in place, because the draw list pass holds a reference to it.
  _stats = {};
  _textures.DropOrphans();
  _meshPass.DropOrphans();
  if (size != _picture.Size()) _picture = RenderTarget(size, _options.samples);

  // Textures come first, so that the main camera can show this frame's contents.
  for (const Camera* camera : Graphics::I().Cameras()) {
    if (!camera->TargetTexture()) continue;
    const RenderTarget& target = _textures.TargetOf(*camera->TargetTexture());
    DrawCamera(*camera, target);
    target.Resolve();
  }
  if (const Ref<Camera> camera = Camera::Main()) {
    DrawCamera(*camera, _picture);
  } else {
    Clear(_picture, {0, 0, 0, 1});
  }
  _picture.Resolve();
  DrawOverlay();
  return _stats;
}

void FrameRenderer::DrawCamera(const Camera& camera, const RenderTarget& target) {
  Lighting lighting = Graphics::I().CurrentLighting();
  // Changes only this camera's copy of the lighting.
  if (!camera.HasFog()) lighting.fogColor.a = 0;
  const bool hasShadows = _options.shadows && camera.HasShadows() && lighting.shadowStrength > 0;
  const auto sun = hasShadows ? SunView::Fit(camera.View(), lighting) : std::nullopt;

  DrawQueue queue(camera, sun ? std::optional(sun->viewProjection) : std::nullopt);
  Graphics::I().GatherWorld(queue);

  if (sun) _meshPass.DrawShadows(queue.ShadowCasters(), *sun);
  // Clear also binds the target, so it has to come after the shadows and before anything meant for
  // the picture.
  Clear(target, camera.ClearColor());
  // The overlay and items on top switch the depth test off, so each camera switches it on again.
  glEnable(GL_DEPTH_TEST);
  _meshPass.Begin(queue.View(), lighting, sun);
  for (const DrawQueue::Batch& batch : queue.Opaque()) {
    _meshPass.DrawSurfaces(batch);
  }
  for (const DrawQueue::Silhouette& silhouette : queue.Silhouettes()) {
    _meshPass.DrawOutline(silhouette, camera.Aspect());
  }
  DrawSeeThroughs(queue);
  // The overlay is gathered meanwhile.
  if (_options.trianglesPerSubmission > 0) glFlush();
}

void FrameRenderer::DrawSeeThroughs(const DrawQueue& queue) {
  // Neighbours in the order are joined where they can be: fifty health bars are one call.
  const auto items = queue.SeeThroughs();
  const auto canJoin = [](const DrawQueue::SeeThrough& a, const DrawQueue::SeeThrough& b) {
    // Items made of triangles have no mesh and a default style, so they join each other but never
    // a mesh.
    return a.order.onTop == b.order.onTop && a.meshes.style == b.meshes.style;
  };
  for (auto item = items.begin(); item != items.end();) {
    const DrawQueue::SeeThrough& first = *item;
    DrawQueue::Batch meshes{.style = first.meshes.style};
    _list.Clear();
    // The first item always joins itself, so each round moves on by at least one. Stopping at the
    // first that differs keeps the sorted order.
    for (; item != items.end() && canJoin(first, *item); ++item) {
      std::ranges::copy(item->meshes.instances, std::back_inserter(meshes.instances));
      _list.Append(item->triangles, Mat4(1));
    }
    SetEnabled(GL_DEPTH_TEST, !first.order.onTop);
    if (meshes.style.mesh) _meshPass.DrawSurfaces(meshes);
    _drawListPass.Draw(_list, queue.View().viewProjection);
  }
}

void FrameRenderer::DrawOverlay() {
  _list.Clear();
  Graphics::I().GatherOverlay(_list);
  const Vec2 size(_picture.Size());
  Mat4 pixelsToClip = glm::ortho(0.f, size.x, 0.f, size.y);
  pixelsToClip[2][2] = 0;  // Nothing on the overlay is too near or too far.
  glDisable(GL_DEPTH_TEST);
  _drawListPass.Draw(_list, pixelsToClip);
}

}  // namespace Engine::Gl
