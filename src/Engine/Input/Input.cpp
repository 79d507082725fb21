/*
 * Translates SDL events into the engine's own and replays them once a frame. `Queue` only appends
 * to `_queue`; `ApplyQueue`, in the input phase, hands each event in order to the `Apply` for its
 * type, which updates the held fingers and keys and tells the listeners. Queries read that state,
 * so they do not see an event that is still queued.
 */
#include "Engine/Input/Input.h"

#include <SDL_events.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Screen.h"

namespace Engine {
namespace {

struct NamedAxis {
  using Keys = std::array<int, 2>;

  std::string_view name;
  Keys negative;
  Keys positive;
};

constexpr NamedAxis kAxes[] = {
    {"Horizontal", {SDL_SCANCODE_A, SDL_SCANCODE_LEFT}, {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT}},
    {"Vertical", {SDL_SCANCODE_S, SDL_SCANCODE_DOWN}, {SDL_SCANCODE_W, SDL_SCANCODE_UP}},
};

int KeyNamed(std::string_view name) {
  const SDL_Scancode key = SDL_GetScancodeFromName(std::string(name).c_str());
  if (key == SDL_SCANCODE_UNKNOWN)
    throw std::invalid_argument("No key is named " + std::string(name));
  return key;
}

/// From a window's own units, which count downwards and on a dense display are not pixels.
template <class MouseEvent>
Vec2 PixelPosition(const MouseEvent& event) {
  const Vec2 screen = Screen::I().Size.Value();
  Vec2 position(event.x, event.y);
  if (SDL_Window* window = event.windowID ? SDL_GetWindowFromID(event.windowID) : nullptr) {
    glm::ivec2 size;
    SDL_GetWindowSize(window, &size.x, &size.y);
    // In a window of 800 by 600 units on a screen of 1600 by 1200 pixels, (100, 50) becomes (200,
    // 100), and the flip below makes it (200, 1100). An event without a known window stays
    // unscaled.
    position *= screen / Vec2(size);
  }
  return {position.x, screen.y - position.y};
}

Touch ToTouch(const SDL_TouchFingerEvent& event) {
  const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                           : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
  // SDL gives fingers as fractions of the window, from the top: (0.5, 0.25) on 1000 by 800 pixels
  // becomes (500, 600).
  return {event.fingerId, phase, Vec2(event.x, 1 - event.y) * Screen::I().Size.Value()};
}

}  // namespace

Input::Input() {
  FrameLoop::I().Every(Phase::Input, this, [this] { ApplyQueue(); });
}

void Input::Queue(const SDL_Event& event) {
  // SDL repeats touches as mouse events and the other way round; only the originals count.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      QueueMouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended,
                 PixelPosition(event.button));
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      QueueMouse(TouchPhase::Moved, PixelPosition(event.motion));
      break;
    case SDL_MOUSEWHEEL:
      // Uses the position of the last mouse event queued, not applied, so it fits this point in
      // the order of events.
      _queue.emplace_back(WheelTurn{_mousePosition, Vec2(event.wheel.x, event.wheel.y)});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) _queue.emplace_back(ToTouch(event.tfinger));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      _queue.emplace_back(KeyChange{event.key.keysym.scancode, event.type == SDL_KEYDOWN});
      break;
    case SDL_TEXTINPUT:
      _queue.emplace_back(std::string(event.text.text));
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) _queue.emplace_back(FocusLoss{});
      break;
    default:
      break;
  }
}

void Input::ReleaseAll() {
  _heldKeys.clear();
  // Emptied before anyone is told, so a listener that calls this again cancels nothing twice.
  for (const auto& [finger, position] : std::exchange(_fingers, {})) {
    _onTouch.Emit({finger, TouchPhase::Cancelled, position});
  }
}

bool Input::IsKeyHeld(std::string_view name) const { return _heldKeys.contains(KeyNamed(name)); }

bool Input::WasKeyPressed(std::string_view name) const {
  return _pressedKeys.contains(KeyNamed(name));
}

float Input::Axis(std::string_view name) const {
  const auto* axis = std::ranges::find(kAxes, name, &NamedAxis::name);
  if (axis == std::end(kAxes)) throw std::invalid_argument("No axis is named " + std::string(name));
  // Comes after the search, so that a wrong name throws even while someone is typing.
  if (_typist.IsAlive()) return 0;

  const auto push = [this](const NamedAxis::Keys& keys) {
    // Two keys for one direction count once, and opposite directions cancel out: A, Left and D
    // together give 1 - 1 = 0.
    return std::ranges::any_of(keys, [this](int key) { return _heldKeys.contains(key); }) ? 1.f : 0;
  };
  return push(axis->positive) - push(axis->negative);
}

void Input::QueueMouse(TouchPhase phase, Vec2 position) {
  _mousePosition = position;
  _queue.emplace_back(Touch{Touch::kMouse, phase, position});
}

void Input::ApplyQueue() {
  // A press therefore lasts from one run of this method to the next.
  _pressedKeys.clear();
  // The queue is taken out whole, so an event that a listener queues waits for the next frame and
  // does not disturb this loop.
  for (const Event& queued : std::exchange(_queue, {})) {
    std::visit([this](const auto& event) { Apply(event); }, queued);
  }
}

void Input::Apply(const Touch& touch) {
  const bool wasDown = _fingers.contains(touch.finger);
  // Drops mouse moves with no button held, and the rest of a touch that `ReleaseAll` has
  // cancelled.
  if (touch.phase != TouchPhase::Began && !wasDown) return;
  if (touch.phase == TouchPhase::Began && wasDown) {
    _onTouch.Emit({touch.finger, TouchPhase::Cancelled, touch.position});  // Its end was lost.
  }

  // The map changes before listeners hear of it, so one that calls `ReleaseAll` on an end does not
  // also cancel that finger.
  if (touch.phase == TouchPhase::Ended) {
    _fingers.erase(touch.finger);
  } else {
    _fingers[touch.finger] = touch.position;
  }
  _onTouch.Emit(touch);
}

void Input::Apply(const KeyChange& change) {
  if (!change.isDown) {
    _heldKeys.erase(change.key);
    return;
  }
  // A held key repeats its down event, and only the first insertion counts as a press. A key that
  // goes down and up within one frame still counts as pressed, though no longer held.
  if (_heldKeys.insert(change.key).second) _pressedKeys.insert(change.key);
  _onKey.Emit(SDL_GetScancodeName(static_cast<SDL_Scancode>(change.key)));
}

}  // namespace Engine
