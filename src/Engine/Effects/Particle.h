#pragma once

#include "Engine/Effects/ParticleSettings.h"

namespace Engine {

/// Where particles are given off.
struct EmitterPose {
  Vec3 position;
  Quat rotation;
  float scale = 1;
};

/// A particle at one moment, in the world.
struct ParticleLook {
  Vec3 position;
  Vec3 velocity;
  Vec3 spinAxis;
  float angle = 0;
  float size = 0;
  Color color;
};

/// What was drawn for one particle at its birth. Its whole course follows from that by formula, so
/// nothing is stepped, and a frame that is not drawn costs nothing.
class Particle {
 public:
  Particle(const ParticleSettings& settings, const EmitterPose& emitter, double birth);

  bool IsDeadAt(double time) const { return time >= _birth + _life; }
  /// `emitter` is where that stands now, which moves local particles with it.
  ParticleLook At(double time, const ParticleSettings& settings, const EmitterPose& emitter) const;

 private:
  double _birth;
  EmitterPose _origin;
  float _life;
  float _size;
  float _angle;
  float _spin;
  Vec3 _spinAxis;
  Vec3 _offset;
  Vec3 _velocity;
  Color _color;
};

}  // namespace Engine
