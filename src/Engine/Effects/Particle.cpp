/*
 * Draws a particle's random values once, in the constructor, and computes its look at a given time
 * from them and its age. At changes nothing, so moments can be asked for in any order. The
 * settings are not stored: At reads drag, gravity and the curves from those it is passed, so a
 * change to them also bends the course of particles already born.
 */
#include "Engine/Effects/Particle.h"

#include <span>

#include "Engine/Core/Random.h"

namespace Engine {
namespace {

/// Less drag than this is none; the formulas divide by it.
constexpr float kLeastDrag = 0.01f;

// Gives a point within one unit of the center on each axis, which the constructor multiplies by
// the extent; a box is thus twice its extent wide. Disc and ring lie flat, with no height.
Vec3 PointIn(ParticleSettings::Shape shape, Random& random) {
  using enum ParticleSettings::Shape;
  if (shape == Sphere) return random.InsideUnitSphere();
  if (shape == Box) {
    return {random.Range(-1.f, 1.f), random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)};
  }
  const Vec2 inDisc = random.InsideUnitCircle();
  const Vec2 point = shape == Ring ? Normalized(inDisc) : inDisc;
  return {point.x, 0, point.y};
}

/// Evenly spread over the directions within so many degrees of the axis.
Vec3 DirectionInCone(Vec3 axis, float degrees, Random& random) {
  // The cosine is drawn, not the angle, because equal slices of a sphere's height hold equal
  // areas; even angles would crowd around the axis. For 60 degrees it runs from 0.5 to 1.
  const float along = random.Range(std::cos(Radians(degrees)), 1.f);
  const float aside = std::sqrt(std::max(1 - along * along, 0.f));
  const float around = random.Range(0.f, 2 * kPi);
  return FromToRotation(kUp, axis) *
         Vec3(aside * std::cos(around), along, aside * std::sin(around));
}

Color Gradient(std::span<const Color> stops, float share) {
  if (stops.empty()) return kWhite;
  const std::size_t last = stops.size() - 1;
  // With three stops a share of 0.75 gives 1.5, halfway from the second to the third. A share of 1
  // lands on the last stop, where the bounds on both indices keep the reads inside. The share must
  // not be negative.
  const float along = share * static_cast<float>(last);
  const std::size_t index = std::min(static_cast<std::size_t>(along), last);
  return Lerp(stops[index], stops[std::min(index + 1, last)], along - static_cast<float>(index));
}

float FactorAt(const Curve& curve, float share) {
  return curve.IsEmpty() ? 1 : curve.Evaluate(share);
}

}  // namespace

Particle::Particle(const ParticleSettings& settings, const EmitterPose& emitter, double birth)
    : _birth(birth),
      _origin(emitter),
      _life(settings.life.Draw()),
      _size(settings.size.Draw()),
      _angle(settings.angle.Draw()),
      _spin(settings.spin.Draw()),
      _color(settings.color) {
  Random& random = Random::Visual();
  const Vec3 point = PointIn(settings.shape, random);
  _spinAxis = random.OnUnitSphere();
  _offset = point * settings.extent;
  _velocity = DirectionInCone(settings.direction, settings.cone, random) * settings.speed.Draw() +
              Normalized(point) * settings.outward.Draw();
  if (!settings.colors.empty()) {
    _color = _color * settings.colors[random.Range(0, static_cast<int>(settings.colors.size()))];
  }
}

ParticleLook Particle::At(double time, const ParticleSettings& settings,
                          const EmitterPose& emitter) const {
  const auto age = static_cast<float>(time - _birth);
  const bool hasDrag = settings.drag >= kLeastDrag;
  // What is left of the first speed, the way that it has made, and the way that a steady pull has.
  const float left = hasDrag ? std::exp(-settings.drag * age) : 1;
  // `coasted` is the integral of `left`, and `pulled` that of `coasted`. So `coasted` also serves
  // below as the speed that a unit of gravity has built up. At age 1 without drag they are 1 and
  // 0.5; with a drag of 2, about 0.43 and 0.28.
  const float coasted = hasDrag ? (1 - left) / settings.drag : age;
  const float pulled = hasDrag ? (age - coasted) / settings.drag : age * age / 2;

  const EmitterPose& origin = settings.isLocal ? emitter : _origin;
  const Quat rotation =
      settings.orbit == 0 ? origin.rotation : origin.rotation * Yaw(settings.orbit * age);
  // Added outside the rotation, so that particles of a tilted emitter still fall straight down.
  const Vec3 gravity = -kUp * settings.gravity;
  const float share = Clamp01(age / _life);
  ParticleLook look{
      .position = origin.position +
                  (rotation * (_offset + _velocity * coasted) + gravity * pulled) * origin.scale,
      .velocity = rotation * _velocity * left + gravity * coasted,
      .spinAxis = _spinAxis,
      .angle = _angle + _spin * age,
      .size = _size * origin.scale * FactorAt(settings.sizeOverLife, share),
      .color = _color * Gradient(settings.colorOverLife, share)};
  // Only the height is held; the particle goes on sideways and its reported velocity stays as
  // computed.
  look.position.y = std::max(look.position.y, settings.floor);
  look.color.a *= FactorAt(settings.alphaOverLife, share);
  return look;
}

}  // namespace Engine
