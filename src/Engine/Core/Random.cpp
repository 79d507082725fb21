/*
 * Draws numbers from two generators with separate states, so draws from one leave the other's
 * sequence alone. Each draw rests on Bits, which advances the state, so the same seed repeats its
 * values only if the calls come in the same order.
 */
#include "Engine/Core/Random.h"

namespace Engine {
namespace {

Random game;
Random visual;

}  // namespace

Random& Random::Game() { return game; }
Random& Random::Visual() { return visual; }

void Random::Seed(std::uint64_t seed) {
  Random seeds(seed);
  game = Random(seeds.Bits());
  visual = Random(seeds.Bits());
}

// SplitMix64.
std::uint64_t Random::Bits() {
  _state += 0x9e3779b97f4a7c15;
  std::uint64_t bits = _state;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  return bits ^ (bits >> 31);
}

float Random::Value() {
  constexpr float kLargest = (1 << 24) - 1;
  // Keeps the top 24 bits, which a float holds exactly; the largest gives 1, so both ends can
  // occur.
  return static_cast<float>(Bits() >> 40) / kLargest;
}

float Random::Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

int Random::Range(int min, int max) {
  // An empty range uses up no draw. Otherwise max is left out: 0 and 3 give 0, 1 or 2.
  if (max <= min) return min;
  // Widened first, as the distance between two ints may not fit in an int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.f, 2 * kPi);
  // Area grows with the square of the radius; without the root, points would crowd at the centre.
  return Vec2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vec3 Random::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 Random::OnUnitSphere() {
  // Slices of equal height cover equal areas of a sphere, so an even height spreads points evenly.
  const float height = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

}  // namespace Engine
