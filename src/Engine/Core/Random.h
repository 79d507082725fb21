#pragma once

#include <cstdint>

#include "Engine/Core/Math.h"

namespace Engine {

/// A seeded source of random numbers that gives the same series on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : _state(seed) {}

  /// For everything that can change the course of the game.
  static Random& Game();
  /// For what is only seen or heard, so that drawing or not never changes the game.
  static Random& Visual();
  /// Restarts both sources.
  static void Seed(std::uint64_t seed);

  std::uint64_t Bits();
  /// From 0 to 1, both included.
  float Value();
  /// Both bounds included.
  float Range(float min, float max);
  /// `max` excluded. Equal or reversed bounds give `min`.
  int Range(int min, int max);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();
  Vec3 OnUnitSphere();

 private:
  std::uint64_t _state;
};

}  // namespace Engine
