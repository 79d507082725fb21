/*
 * Plays for a given time by choosing at random between moving the stick and tapping, with a step
 * and a random pause after each act. The draws come from its own seeded generator, and the stick
 * is let go at the end.
 */
#include "Playtest/Monkey.h"

#include <algorithm>

#include "Engine/Core/Screen.h"
#include "Engine/Ui/UiQuery.h"
#include "Support/SimulatedApp.h"

namespace Playtest {
namespace {

constexpr float kWalkShare = 0.5f;
constexpr float kButtonShare = 0.35f;
constexpr float kLongestPause = 0.6f;

}  // namespace

void Monkey::Play(double seconds) {
  const double end = _app.Time() + seconds;
  while (_app.Time() < end) {
    Act();
    _app.Step();
    _app.Wait(std::min<double>(Between(0, kLongestPause), end - _app.Time()));
  }
  _hands.LetGo();
}

void Monkey::Act() {
  const float choice = Between(0, 1);
  if (choice < kWalkShare) {
    _hands.HoldStick({Between(-1, 1), Between(-1, 1)});
    return;
  }
  const auto buttons = Engine::ButtonPoints();
  // Below 0.5 it walks, from there to 0.85 it aims at a button, and above that it taps anywhere.
  // With no buttons it also taps anywhere, which avoids a remainder by zero.
  const bool aims = choice < kWalkShare + kButtonShare && !buttons.empty();
  _hands.Tap(aims ? buttons[_random() % buttons.size()] : AnyPoint());
}

Engine::Vec2 Monkey::AnyPoint() {
  const Engine::Vec2 size = Engine::Screen::I().Size.Value();
  return {Between(0, size.x), Between(0, size.y)};
}

float Monkey::Between(float least, float most) {
  return std::uniform_real_distribution(least, most)(_random);
}

}  // namespace Playtest
