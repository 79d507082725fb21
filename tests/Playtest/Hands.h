#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"

namespace Ravelin {
class SimulatedApp;
}

namespace Playtest {

/// A player's two thumbs and keyboard. All they do reaches the game as the events that a real
/// device sends. Points are in screen pixels, y up.
class Hands {
 public:
  explicit Hands(Ravelin::SimulatedApp& app) : _app(app) {}

  /// Touches and lets go, which takes a few frames.
  void Tap(Engine::Vec2 point);
  /// Drags upward through the middle by a fraction of the screen, and rests before letting go.
  void Swipe(float distance);
  /// Holds the joystick until told otherwise; a length of 1 is all the way, and zero lets go.
  /// Takes no time.
  void HoldStick(Engine::Vec2 direction);
  /// False while something covers the game.
  bool CanReachStick() const;
  /// Lifts the thumb from the joystick.
  void LetGo();

  /// Presses and releases the key of that SDL name, such as "W", "Return" or "Left Shift".
  void PressKey(const std::string& name);
  void Type(const std::string& text);

 private:
  enum class Thumb { Stick, Tap };

  void SendTouch(std::uint32_t eventType, Thumb thumb, Engine::Vec2 point);

  Ravelin::SimulatedApp& _app;
  std::optional<Engine::Vec2> _stickCenter;
};

}  // namespace Playtest
