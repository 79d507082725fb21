#pragma once

#include <span>

#include "Engine/Effects/Particle.h"

namespace Engine {

class DrawQueue;

/// Adds particles to a camera's queue, as copies of a mesh or as flat pictures.
void PaintParticles(std::span<const ParticleLook> particles, const ParticleSettings& settings,
                    DrawQueue& queue);

}  // namespace Engine
