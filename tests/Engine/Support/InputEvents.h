/*
 * Builds SDL events and queues them on `Input`, turning points measured from the bottom-left into
 * SDL's coordinates, which start at the top-left.
 */
#pragma once

#include <SDL_events.h>

#include "Engine/Core/Screen.h"
#include "Engine/Input/Input.h"

/// Queues the events that real devices send. Points are screen pixels from the bottom-left.
namespace Engine::Send {

inline void Finger(uint32_t type, Vec2 point, int64_t finger = 0) {
  // Touches are given as fractions of the screen: on 1000 by 500, (250, 100) becomes (0.25, 0.8).
  const Vec2 at = point / Screen::I().Size.Value();
  Input::I().Queue({.tfinger = {.type = type, .fingerId = finger, .x = at.x, .y = 1 - at.y}});
}

inline void Mouse(uint32_t type, Vec2 point, uint8_t button = SDL_BUTTON_LEFT) {
  const glm::ivec2 at(point.x, Screen::I().Size.Value().y - point.y);
  if (type == SDL_MOUSEMOTION) {
    Input::I().Queue({.motion = {.type = type, .x = at.x, .y = at.y}});
  } else {
    Input::I().Queue({.button = {.type = type, .button = button, .x = at.x, .y = at.y}});
  }
}

inline void Wheel(Vec2 point, int notches) {
  // The wheel event is given no position, so the pointer must be moved there first.
  Mouse(SDL_MOUSEMOTION, point);
  Input::I().Queue({.wheel = {.type = SDL_MOUSEWHEEL, .y = notches}});
}

inline void Key(uint32_t type, SDL_Scancode key) {
  Input::I().Queue({.key = {.type = type, .keysym = {.scancode = key}}});
}

inline void Typed(const char* text) {
  SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
  // Cuts text that is too long without splitting a UTF-8 character.
  SDL_utf8strlcpy(event.text.text, text, sizeof event.text.text);
  Input::I().Queue(event);
}

}  // namespace Engine::Send
