#pragma once

// What the player can see and reach, for tests and scripted play. Nothing here needs drawing.
// Points are screen pixels from the bottom-left.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Joystick;

/// Every text that is active, not faded out, not clipped away and on the screen, without its tags;
/// back to front. One that only lies behind something counts.
std::vector<std::string> VisibleTexts();

/// The middle of what can be seen of the widget with that text or object name. Of several, it is
/// the front-most that a touch would reach, or else the front-most.
std::optional<Vec2> FindWidgetPoint(std::string_view textOrName);

/// A point on each visible button, toggle and text field that a touch would reach and work.
std::vector<Vec2> ButtonPoints();

/// The joystick that a touch there would go to, if any.
Ref<Joystick> JoystickAt(Vec2 point);

}  // namespace Engine
