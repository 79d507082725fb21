/*
 * Turns particle looks into draw calls, one for the whole group, since all its particles share the
 * same settings. A mesh in the settings wins over a sprite; with neither, the flat pictures show a
 * soft dot. Meshes take their rotation from RotationOf, while pictures are built as quads in world
 * space from the direction that TopOf gives. Without a blend in the settings, meshes are opaque
 * and pictures use alpha.
 */
#include "Engine/Effects/ParticlePainter.h"

#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Model/MeshModel.h"
#include "Engine/Render/Texture.h"

namespace Engine {
namespace {

using Facing = ParticleSettings::Facing;

// Facing the velocity leaves the particle's angle unused. A mesh set to face the camera does not
// do so: it turns about its own spin axis.
Quat RotationOf(const ParticleLook& particle, Facing facing) {
  if (facing == Facing::Velocity) return LookRotation(particle.velocity);
  return AngleAxis(particle.angle, facing == Facing::Ground ? kUp : particle.spinAxis);
}

void PaintMeshes(std::span<const ParticleLook> particles, const ParticleSettings& settings,
                 DrawQueue& queue) {
  std::vector<MeshInstance> copies;
  copies.reserve(particles.size());
  for (const ParticleLook& particle : particles) {
    const Vec3 scale = Vec3(1, 1, settings.stretch) * particle.size;
    copies.push_back(
        {Compose(particle.position, RotationOf(particle, settings.facing), scale), particle.color});
  }
  const Material material{.blend = settings.blend.value_or(Blend::Opaque),
                          .unlit = settings.glows,
                          .onTop = settings.isOnTop,
                          .castShadows = false,
                          .order = settings.order};
  queue.AddInstances(settings.mesh->WholeMesh(), material, copies);
}

/// Where the top of a particle's picture points.
Vec3 TopOf(const ParticleLook& particle, Facing facing, const CameraView& view) {
  if (facing == Facing::Ground) return Yaw(particle.angle) * kForward;
  if (facing == Facing::Camera) return AngleAxis(particle.angle, view.forward) * view.up;
  // Takes out the part of the velocity that runs along the view, so that the picture's top stays
  // in the screen plane. Looking along z, a velocity of (3, 0, 4) gives (1, 0, 0).
  const Vec3 across =
      Normalized(particle.velocity - view.forward * Dot(particle.velocity, view.forward));
  // A particle that flies straight along the view, or rests, has no direction on the screen and
  // would give a quad without area.
  return across == Vec3() ? view.up : across;
}

void PaintSprites(std::span<const ParticleLook> particles, const ParticleSettings& settings,
                  DrawQueue& queue) {
  const Vec3 normal = settings.facing == Facing::Ground ? kUp : -queue.View().forward;
  DrawList list;
  list.SetState({.texture = settings.sprite ? settings.sprite->Get() : Texture::SoftDot(),
                 .blend = settings.blend.value_or(Blend::Alpha)});
  for (const ParticleLook& particle : particles) {
    const Vec3 top = TopOf(particle, settings.facing, queue.View());
    // Half extents, as the corners lie on both sides of the center. A size of 2 with a stretch of
    // 3 reaches 3 up and 1 aside, so the picture is 2 wide and 6 high.
    const Vec3 up = top * (particle.size * settings.stretch / 2);
    const Vec3 right = Cross(normal, top) * (particle.size / 2);
    const Vec3 center = particle.position;
    const Color32 color = Color32::From(particle.color);
    list.AddQuad({center - right + up, {0, 0}, color}, {center + right + up, {1, 0}, color},
                 {center + right - up, {1, 1}, color}, {center - right - up, {0, 1}, color});
  }
  // The corners are in the world already, hence the identity matrix.
  queue.AddTriangles(list, Mat4(1), {.onTop = settings.isOnTop, .order = settings.order});
}

}  // namespace

void PaintParticles(std::span<const ParticleLook> particles, const ParticleSettings& settings,
                    DrawQueue& queue) {
  if (particles.empty()) return;
  settings.mesh ? PaintMeshes(particles, settings, queue)
                : PaintSprites(particles, settings, queue);
}

}  // namespace Engine
