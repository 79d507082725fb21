/*
 * Finds what a touch lands on by walking the canvases from back to front, where each later hit
 * replaces the one before. Canvases on the screen are tried first, and those in the world only if
 * the screen has no hit or its handler yields.
 */
#include "Engine/Ui/Pointer/HitTest.h"

#include "Engine/Scene/SceneObject.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Canvases.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Pointer/PointerHandler.h"
#include "Engine/Ui/UiWalk.h"

namespace Engine {
namespace {

UiHit TopMost(const std::vector<const Canvas*>& backToFront, Vec2 screenPoint) {
  UiHit top;
  for (const Canvas* canvas : backToFront) {
    const std::optional<Vec2> point = canvas->FromScreen(screenPoint);
    if (!point) continue;

    UiWalk::All(*canvas, [&](Graphic& graphic, const UiState& state) {
      if (!state.isTouchable || state.Clips(*point)) return;
      const std::optional<Vec2> local = state.FromCanvas(*point);
      if (!local || !graphic.TakesTouchAt(*local)) return;

      const auto handler = state.isInteractable ? HandlerFor(graphic.GetObject()) : nullptr;
      // On the screen a graphic without a handler, or one that is not interactable, still replaces
      // the hit below it, and so blocks the touch.
      if (handler || !canvas->IsInWorld()) top = {graphic, handler};
    });
  }
  return top;
}

}  // namespace

UiHit HitTest(Vec2 point) {
  const UiHit onScreen = TopMost(Canvases::I().OnScreen(), point);
  if (onScreen.graphic && !(onScreen.handler && onScreen.handler->YieldsToWorld())) return onScreen;

  const UiHit inWorld = TopMost(Canvases::I().InWorld(), point);
  // A handler that yields still gets the touch when nothing in the world is hit.
  return inWorld.graphic ? inWorld : onScreen;
}

Ref<PointerHandler> HandlerFor(Ref<SceneObject> object) {
  for (; object; object = object->Parent()) {
    const auto handler = object->GetComponent<PointerHandler>();
    if (handler && handler->IsActiveAndEnabled()) return handler;
    // Checked after the handler, so that one on the canvas's own object still counts.
    if (object->GetComponent<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace Engine
