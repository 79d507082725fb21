/*
 * Turns taps, swipes, stick moves and typing into SDL events and hands them straight to the
 * running app. Touches go through SendTouch under one of two finger ids, so the stick can stay
 * held during a tap. Tap, Swipe, PressKey and Type also step the app, whereas HoldStick and LetGo
 * just send events, and `_stickCenter` remembers between calls where the stick was taken hold of.
 */
#include "Playtest/Hands.h"

#include <SDL.h>
#include <fmt/format.h>

#include "Engine/Core/Screen.h"
#include "Engine/Ui/UiQuery.h"
#include "Engine/Ui/Widgets/Joystick.h"
#include "Playtest/ScriptError.h"
#include "Support/SimulatedApp.h"

namespace Playtest {
namespace {

using Engine::Vec2;

constexpr int kPressFrames = 2;
constexpr SDL_TouchID kTouchScreen = 1;

Vec2 ScreenSize() { return Engine::Screen::I().Size.Value(); }

/// Where a thumb gets hold of the joystick and of no button; nowhere while the game is covered.
std::optional<Vec2> FindFreePoint() {
  // The order is the preference: the middle column is tried before the sides, and a height of 0.3
  // before the others.
  for (const float y : {0.3f, 0.4f, 0.2f, 0.5f}) {
    for (const float x : {0.5f, 0.3f, 0.7f}) {
      const Vec2 point = ScreenSize() * Vec2(x, y);
      if (Engine::JoystickAt(point)) return point;
    }
  }
  return std::nullopt;
}

}  // namespace

void Hands::Tap(Vec2 point) {
  SendTouch(SDL_FINGERDOWN, Thumb::Tap, point);
  _app.Step(kPressFrames);
  SendTouch(SDL_FINGERUP, Thumb::Tap, point);
  _app.Step();
}

void Hands::Swipe(float distance) {
  constexpr int kMoveFrames = 10;
  constexpr int kRestFrames = 20;
  // It begins in the lower half of the screen, as the inventory's list has no more than that.
  Vec2 point = ScreenSize() * Vec2(0.5f, 0.5f - std::max(distance, 0.f) / 2);
  SendTouch(SDL_FINGERDOWN, Thumb::Tap, point);
  for (int frame = 0; frame < kMoveFrames; ++frame) {
    _app.Step();
    point.y += ScreenSize().y * distance / kMoveFrames;
    SendTouch(SDL_FINGERMOTION, Thumb::Tap, point);
  }
  _app.Step(kRestFrames);
  SendTouch(SDL_FINGERUP, Thumb::Tap, point);
  _app.Step(kRestFrames);
}

void Hands::HoldStick(Vec2 direction) {
  // The game drops a touch when something covers it, so each call takes hold afresh.
  LetGo();
  if (direction == Vec2(0)) return;
  _stickCenter = FindFreePoint();
  if (!_stickCenter) return;

  const float radius = Engine::JoystickAt(*_stickCenter)->PixelRadius();
  SendTouch(SDL_FINGERDOWN, Thumb::Stick, *_stickCenter);
  // The stick measures from where it was touched, so a direction of length 1 lands exactly one
  // radius away.
  SendTouch(SDL_FINGERMOTION, Thumb::Stick, *_stickCenter + direction * radius);
}

bool Hands::CanReachStick() const { return FindFreePoint().has_value(); }

void Hands::LetGo() {
  // A set centre means that the finger is down, so a second call sends nothing.
  if (_stickCenter) SendTouch(SDL_FINGERUP, Thumb::Stick, *_stickCenter);
  _stickCenter.reset();
}

void Hands::PressKey(const std::string& name) {
  const SDL_Keysym key{.scancode = SDL_GetScancodeFromName(name.c_str())};
  if (key.scancode == SDL_SCANCODE_UNKNOWN) {
    throw ScriptError(fmt::format("no key is named \"{}\"", name));
  }
  _app.Running().Handle({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = key}});
  _app.Step();
  _app.Running().Handle({.key = {.type = SDL_KEYUP, .state = SDL_RELEASED, .keysym = key}});
  _app.Step();
}

void Hands::Type(const std::string& text) {
  // A text longer than the event's buffer goes out in several events, cut between whole
  // characters.
  for (std::size_t sent = 0; sent < text.size();) {
    SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
    const std::size_t copied =
        SDL_utf8strlcpy(event.text.text, text.c_str() + sent, sizeof event.text.text);
    // Nothing copied would leave `sent` where it is and the loop would never end.
    if (copied == 0) throw ScriptError("the text is not UTF-8");
    sent += copied;
    _app.Running().Handle(event);
  }
  _app.Step();
}

void Hands::SendTouch(std::uint32_t eventType, Thumb thumb, Vec2 point) {
  // SDL wants fractions with y down: a point at 0.35 of the height is sent as 0.65.
  const Vec2 fraction = point / ScreenSize();
  _app.Running().Handle({.tfinger = {.type = eventType,
                                     .touchId = kTouchScreen,
                                     .fingerId = static_cast<SDL_FingerID>(thumb),
                                     .x = fraction.x,
                                     .y = 1 - fraction.y}});
}

}  // namespace Playtest
