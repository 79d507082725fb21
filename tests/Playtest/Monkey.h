#pragma once

#include <cstdint>
#include <random>

#include "Playtest/Hands.h"

namespace Playtest {

/// Walks and taps at random. It has a random source of its own, so it takes no draws from the game.
class Monkey {
 public:
  Monkey(Ravelin::SimulatedApp& app, Hands& hands, std::uint64_t seed)
      : _app(app), _hands(hands), _random(seed) {}

  void Play(double seconds);

 private:
  void Act();
  Engine::Vec2 AnyPoint();
  float Between(float least, float most);

  Ravelin::SimulatedApp& _app;
  Hands& _hands;
  std::mt19937_64 _random;
};

}  // namespace Playtest
