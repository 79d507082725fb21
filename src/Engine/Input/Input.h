#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Singleton.h"
#include "Engine/Input/Touch.h"
#include "Engine/Reactive/Subject.h"

union SDL_Event;

namespace Engine {

/// Fingers, the mouse and the keyboard. Events wait in a queue until the start of the next frame.
/// Keys go by their place on a US keyboard, under SDL's names: "W", "Left", "Space", "Escape".
class Input : public Singleton<Input> {
 public:
  Input();

  /// Takes any event, and ignores those that are not input.
  void Queue(const SDL_Event& event);
  /// Cancels every touch and lifts every key, at once: for when something covers the game.
  void ReleaseAll();

  /// These throw for a name that is no key's.
  bool IsKeyHeld(std::string_view name) const;
  bool WasKeyPressed(std::string_view name) const;
  /// "Horizontal" or "Vertical": -1, 0 or 1, from WASD and the arrows. Throws for another name.
  float Axis(std::string_view name) const;

  /// Until `typist` ends, keys write text and move no axis.
  void BeginTyping(Owner typist) { _typist = typist.GetIdentity(); }

  const Subject<Touch>& OnTouch() const { return _onTouch; }
  const Subject<WheelTurn>& OnWheel() const { return _onWheel; }
  /// The name of a key, when it goes down and whenever it repeats.
  const Subject<std::string>& OnKey() const { return _onKey; }
  const Subject<std::string>& OnText() const { return _onText; }

 private:
  struct KeyChange {
    int key = 0;
    bool isDown = false;
  };
  struct FocusLoss {};
  using Event = std::variant<Touch, WheelTurn, KeyChange, std::string, FocusLoss>;

  void QueueMouse(TouchPhase phase, Vec2 position);
  void ApplyQueue();
  void Apply(const Touch& touch);
  void Apply(const KeyChange& change);
  void Apply(const WheelTurn& turn) { _onWheel.Emit(turn); }
  void Apply(const std::string& text) { _onText.Emit(text); }
  void Apply(FocusLoss) { ReleaseAll(); }

  std::vector<Event> _queue;
  Vec2 _mousePosition;
  /// Where each finger that is down was last seen.
  std::map<int64_t, Vec2> _fingers;
  std::set<int> _heldKeys;
  std::set<int> _pressedKeys;
  Identity _typist;

  Subject<Touch> _onTouch;
  Subject<WheelTurn> _onWheel;
  Subject<std::string> _onKey;
  Subject<std::string> _onText;
};

}  // namespace Engine
