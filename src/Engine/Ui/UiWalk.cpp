/*
 * Walks a canvas depth first, visiting a parent's graphics before its children's, and hands down a
 * state that the elements at each level may alter first.
 */
#include "Engine/Ui/UiWalk.h"

#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/UiElement.h"

namespace Engine {

void UiWalk::Start(const Canvas& canvas, UiState state, const Visitor& visit) {
  if (!canvas.IsInWorld()) state.toCanvas = canvas.GetTransform().LocalToWorld();
  Enter(canvas.GetObject(), &canvas.GetRect(), state, visit);
}

void UiWalk::Enter(SceneObject& object, RectTransform* rect, UiState& state, const Visitor& visit) {
  if (rect) {
    for (const Ref<UiElement>& element : rect->_elements) {
      element->Affect(state);
    }
    // Asked only after every element has had its say on the alpha. Returning here drops the
    // children too.
    if (state.isDrawing && state.alpha <= 0) return;
    for (const Ref<UiElement>& element : rect->_elements) {
      if (Graphic* graphic = element->AsGraphic()) visit(*graphic, state);
    }
  }

  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    if (!child.IsActiveSelf()) continue;
    RectTransform* childRect = child.GetComponent<RectTransform>().Get();
    if (childRect && childRect->_isCanvas) continue;

    const Transform& pose = child.GetTransform();
    // Each child gets a copy, so what its elements change never reaches its siblings.
    UiState inner = state;
    inner.toCanvas *= Compose(pose.LocalPosition(), pose.LocalRotation(), pose.LocalScale());
    Enter(child, childRect, inner, visit);
  }
}

}  // namespace Engine
