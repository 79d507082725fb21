#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace Engine {

class Graphic;
class PointerHandler;
class SceneObject;

/// What a touch lands on.
struct UiHit {
  Ref<Graphic> graphic;
  /// Empty where the graphic only blocks.
  Ref<PointerHandler> handler;
};

/// The top-most graphic at a point in screen pixels. In the world only graphics with a handler
/// count, so that a health bar never gets in a finger's way.
UiHit HitTest(Vec2 point);

/// The nearest enabled handler on or above an object, within its canvas.
Ref<PointerHandler> HandlerFor(Ref<SceneObject> object);

}  // namespace Engine
