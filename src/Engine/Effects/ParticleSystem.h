#pragma once

#include <vector>

#include "Engine/Effects/Particle.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

class Template;

/// Gives off particles. Playing only notes the time: the particles that should be alive are made
/// when a camera looks. Playing, stopping and clearing also reach the active systems below it, so
/// an effect is one system with others as its children. Deactivating clears it.
class ParticleSystem : public Drawable {
 public:
  /// Plays a copy of an effect, which destroys itself when done. An empty template gives none.
  static Ref<ParticleSystem> PlayOnce(const Template& effect, Vec3 position, Quat rotation = {});

  void Describe(Fields& fields) override;
  void Draw(DrawQueue& queue) override;

  /// Begins anew, leaving the particles that there are. A loop that is playing just goes on.
  void Play();
  /// Gives off no more; the particles that there are live out their lives.
  void Stop();
  /// Whether this system, children aside, is giving off particles or may still have some.
  bool IsPlaying() const;

  /// For new particles of this system alone.
  Color StartColor() const { return _settings.color; }
  /// In degrees; for particles that face the ground, their yaw.
  void SetStartAngle(float degrees) { _settings.angle = {degrees, degrees}; }

  /// The particles of this system as they are now.
  std::vector<ParticleLook> Particles();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// The stretch of time from one `Play` on, and how much of it has been turned into particles.
  struct Emission {
    double start;
    double stop;
    std::int64_t nextBurst = 0;
    std::int64_t nextSingle = 0;
  };

  double Now() const { return Time::Now(_settings.clock); }
  EmitterPose CurrentPose() const;
  bool IsOver(const Emission& emission) const {
    return Now() >= emission.stop + _settings.life.most;
  }
  /// How far from the emitter a particle can be seen, at most.
  float Reach() const;

  void PlayAlone();
  void StopAlone();
  void ClearAlone();
  void CatchUp(Emission& emission, const EmitterPose& pose);
  void Emit(double time, const EmitterPose& pose);

  ParticleSettings _settings;
  bool _playsOnWake = false;
  bool _destroysWhenDone = false;

  std::vector<Emission> _emissions;
  std::vector<Particle> _particles;
  double _lastLookTime = std::numeric_limits<double>::lowest();
  Vec3 _lastLookPosition;
  Subscription _destruction;
};

}  // namespace Engine
