#pragma once

#include <cstdint>

#include "Engine/Core/Random.h"

namespace Engine {

/// Chance for building models, the same on every run. Each entry of a model rolls dice of its own,
/// so that editing one does not reshuffle the others.
class Dice {
 public:
  Dice() = default;
  explicit Dice(uint64_t seed) : _random(seed) {}

  /// Dice that depend on these and on the number, and leave these as they are.
  Dice Branch(uint64_t number) const {
    return Dice(Random(_random).Bits() ^ Random(~number).Bits());
  }

  float Fraction() { return _random.Value(); }
  int Below(int count) { return _random.Range(0, count); }
  /// From -reach to reach.
  float Within(float reach) { return (Fraction() * 2 - 1) * reach; }
  Vec3 Within(const Vec3& reach) { return {Within(reach.x), Within(reach.y), Within(reach.z)}; }

 private:
  Random _random{0};
};

}  // namespace Engine
