/*
 * Turns one impact into a short rumble on each attached joystick that SDL can drive as a game
 * controller. The constructor starts SDL's controller subsystem, and its result gates both the
 * rumble and the matching shutdown, since SDL counts starts and stops.
 */
#include "Platform/Desktop/ControllerHaptics.h"

#include <SDL.h>

namespace Platform {
namespace {

constexpr Uint16 kMediumStrength = 0x8000;
constexpr Uint32 kImpactMilliseconds = 60;

/// Controllers stay open until the subsystem ends: closing one would cut its rumble short.
SDL_GameController* ControllerAt(int index) {
  // SDL counts opens too, so looking for an open controller first keeps repeated impacts from
  // raising that count.
  SDL_GameController* open =
      SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  return open ? open : SDL_GameControllerOpen(index);
}

}  // namespace

ControllerHaptics::ControllerHaptics()
    : _isAvailable(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {}

ControllerHaptics::~ControllerHaptics() {
  if (_isAvailable) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void ControllerHaptics::PlayMediumImpact() {
  if (!_isAvailable) return;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    if (SDL_GameController* controller = ControllerAt(index)) {
      SDL_GameControllerRumble(controller, kMediumStrength, kMediumStrength, kImpactMilliseconds);
    }
  }
}

}  // namespace Platform
