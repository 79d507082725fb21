/*
 * Turns the times at which playing began and stops into particles on demand, with no work per
 * frame. `PlayAlone` and `StopAlone` edit only the times in `_emissions`. `Particles`, which
 * `Draw` calls, has `CatchUp` find the beats that fell due since the last look and emit for them.
 * Counters in each emission keep a beat from being used twice.
 */
#include "Engine/Effects/ParticleSystem.h"

#include "Engine/Effects/ParticlePainter.h"
#include "Engine/Reactive/Timer.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

/// Keeps a slip in a template from freezing the game.
constexpr std::size_t kMostParticles = 1000;
// A period of 0 would divide by zero in `VisitBeats` and never move its loop forward.
constexpr double kShortestDuration = 0.01;

/// Calls `visit` with the moments `start + n * period` from `earliest` to `latest`, where n is at
/// least `next`, and moves `next` past them.
template <class Visit>
void VisitBeats(double start, double period, double earliest, double latest, std::int64_t& next,
                Visit visit) {
  // Jumps over beats before `earliest` without going back over visited ones: with start 10, period
  // 0.5 and earliest 11.2, ceil(2.4) makes beat 3, at 11.5, the first.
  next = std::max(next, static_cast<std::int64_t>(std::ceil((earliest - start) / period)));
  for (; start + static_cast<double>(next) * period <= latest; ++next) {
    visit(start + static_cast<double>(next) * period);
  }
}

}  // namespace

REGISTER_COMPONENT(ParticleSystem);

Ref<ParticleSystem> ParticleSystem::PlayOnce(const Template& effect, Vec3 position, Quat rotation) {
  if (!effect.GetComponent<ParticleSystem>()) return nullptr;
  const auto system = Instantiate<ParticleSystem>(effect, position, rotation);
  // Set before `Play`, which reads it to decide whether to arm the destruction.
  system->_destroysWhenDone = true;
  system->Play();
  return system;
}

void ParticleSystem::Describe(Fields& fields) {
  _settings.Describe(fields);
  fields("playOnWake", _playsOnWake);
  fields("destroyWhenDone", _destroysWhenDone);
}

void ParticleSystem::Draw(DrawQueue& queue) {
  if (_emissions.empty()) return;
  // Until the first particle exists, making any can wait for the surroundings to come into view.
  // Once nothing plays, `Particles` must still run to drop the finished emissions.
  if (_particles.empty() && IsPlaying()) {
    const EmitterPose pose = CurrentPose();
    const Vec3 reach(Reach() * pose.scale);
    if (!queue.Sees({pose.position - reach, pose.position + reach})) return;
  }
  PaintParticles(Particles(), _settings, queue);
}

void ParticleSystem::Play() {
  const auto systems = GetObject().GetComponentsInChildren<ParticleSystem>();
  for (const auto& system : systems) {
    system->PlayAlone();
  }
  if (!_destroysWhenDone || _destruction.IsActive()) return;
  _destruction = Timer::When(
      this,
      [systems] {
        // Goes by time alone, so the end comes even if no camera looks. An empty reference counts
        // as finished.
        return std::ranges::none_of(systems,
                                    [](const auto& one) { return one && one->IsPlaying(); });
      },
      [this] { Destroy(GetObject()); });
}

void ParticleSystem::Stop() {
  for (const auto& system : GetObject().GetComponentsInChildren<ParticleSystem>()) {
    system->StopAlone();
  }
}

bool ParticleSystem::IsPlaying() const {
  return std::ranges::any_of(_emissions, [this](const Emission& one) { return !IsOver(one); });
}

std::vector<ParticleLook> ParticleSystem::Particles() {
  const double now = Now();
  const EmitterPose pose = CurrentPose();
  std::erase_if(_emissions, [this](const Emission& one) { return IsOver(one); });
  for (Emission& emission : _emissions) {
    CatchUp(emission, pose);
  }
  // Updated only now, since `CatchUp` needs the time and place of the look before.
  _lastLookTime = now;
  _lastLookPosition = pose.position;

  // Comes after catching up, because a particle made late may have drawn a life that is already
  // over.
  std::erase_if(_particles, [now](const Particle& one) { return one.IsDeadAt(now); });
  std::vector<ParticleLook> looks;
  looks.reserve(_particles.size());
  for (const Particle& particle : _particles) {
    looks.push_back(particle.At(now, _settings, pose));
  }
  return looks;
}

void ParticleSystem::OnEnable() {
  Drawable::OnEnable();
  if (_playsOnWake) Play();
}

void ParticleSystem::OnDisable() {
  Drawable::OnDisable();
  ClearAlone();
}

EmitterPose ParticleSystem::CurrentPose() const {
  const Transform& transform = GetTransform();
  return {transform.Position(), transform.Rotation(), std::abs(transform.WorldScale().x)};
}

// Adds the worst case of each motion over the longest life: speed 3, outward 1, gravity 10 and
// life 2 give a flight of 8 and a fall of 20. `Draw` applies the scale.
float ParticleSystem::Reach() const {
  const float life = _settings.life.most;
  const float flight = (_settings.speed.Largest() + _settings.outward.Largest()) * life;
  const float fall = std::abs(_settings.gravity) * life * life / 2;
  return Length(_settings.extent) + flight + fall + _settings.size.most * _settings.stretch;
}

void ParticleSystem::PlayAlone() {
  const double start = Now() + _settings.delay;
  const double forever = std::numeric_limits<double>::infinity();
  // Without a rate or a loop, stop equals start; `VisitBeats` includes its bounds, so the one
  // burst still happens.
  const double length = _settings.rate > 0 ? _settings.duration : 0;
  const double stop = _settings.loops ? forever : start + length;
  // Playing on waking and by a call in the same frame is one play.
  if (!_emissions.empty() && _emissions.back().start == start) _emissions.back().stop = stop;
  // Holds for a running loop, where both are infinite, and for the same-frame play just adjusted.
  if (!_emissions.empty() && _emissions.back().stop == stop) return;

  // A flow is cut short, so that it does not double; a burst still to come keeps its turn.
  if (_settings.rate > 0) StopAlone();
  std::erase_if(_emissions, [this](const Emission& one) { return IsOver(one); });
  _emissions.push_back({start, stop});
}

void ParticleSystem::StopAlone() {
  for (Emission& emission : _emissions) {
    // The minimum keeps a stop that has passed from moving later. An emission still in its delay
    // now stops before it starts, so it gives nothing.
    emission.stop = std::min(emission.stop, Now());
  }
}

void ParticleSystem::ClearAlone() {
  _emissions.clear();
  _particles.clear();
}

void ParticleSystem::CatchUp(Emission& emission, const EmitterPose& pose) {
  const double earliest = Now() - _settings.life.most;
  const double latest = std::min(Now(), emission.stop);
  const double period = std::max<double>(_settings.duration, kShortestDuration);
  VisitBeats(emission.start, period, earliest, latest, emission.nextBurst, [&](double time) {
    // A play of 2 seconds has its second beat exactly at its stop, which would burst again without
    // this check.
    if (time > emission.start && !_settings.loops) return;
    for (long count = std::lround(_settings.burst.Draw()); count > 0; --count) {
      Emit(time, pose);
    }
  });
  if (_settings.rate <= 0) return;
  VisitBeats(
      emission.start, 1. / _settings.rate, earliest, latest, emission.nextSingle, [&](double time) {
        // Spread along the way since the last look, so that a fast emitter leaves no clumps.
        EmitterPose passed = pose;
        // Needs an earlier look within this emission; a second look at the same moment would
        // divide by zero. With looks at 1.0 and 1.1, a beat at 1.025 lies a quarter of the way.
        if (_lastLookTime >= emission.start && _lastLookTime < Now()) {
          const auto share = static_cast<float>((time - _lastLookTime) / (Now() - _lastLookTime));
          passed.position = Lerp(_lastLookPosition, pose.position, share);
        }
        Emit(time, passed);
      });
}

void ParticleSystem::Emit(double time, const EmitterPose& pose) {
  if (_particles.size() < kMostParticles) _particles.emplace_back(_settings, pose, time);
}

}  // namespace Engine
