/*
 * Holds the lists of what can be drawn and answers questions about them. Cameras, drawables and
 * environments are kept as plain pointers, so each must leave its list before it is destroyed.
 */
#include "Engine/Render/Graphics.h"

#include <algorithm>

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Environment.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

Subscription Graphics::OnDrawOverlay(Owner owner, std::function<void(DrawList&)> draw) {
  return _overlay.Subscribe(owner, [draw = std::move(draw)](DrawList* list) { draw(*list); });
}

bool Graphics::AnyCameraSees(const Bounds& worldBounds, Layer layer) const {
  return std::ranges::any_of(_cameras, [&](const Camera* camera) {
    return camera->ShowsLayer(layer) && camera->Sees(worldBounds);
  });
}

Lighting Graphics::CurrentLighting() const {
  return _environments.empty() ? Lighting() : _environments.back()->GetLighting();
}

// Layers are filtered here, before a drawable queues anything; sorting waits until the queue is
// complete.
void Graphics::GatherWorld(DrawQueue& queue) const {
  for (Drawable* drawable : _drawables) {
    if (queue.GetCamera().ShowsLayer(drawable->GetObject().GetLayer())) drawable->Draw(queue);
  }
  queue.Sort();
}

void Graphics::Add(Drawable& drawable) {
  drawable._listIndex = static_cast<int>(_drawables.size());
  _drawables.push_back(&drawable);
}

// Moves the last drawable into the gap, so removal needs no search but changes the list's order.
// If the drawable is itself the last, its index is written twice, and so -1 must come at the end.
void Graphics::Remove(Drawable& drawable) {
  if (drawable._listIndex < 0) return;
  _drawables.back()->_listIndex = drawable._listIndex;
  _drawables[drawable._listIndex] = _drawables.back();
  _drawables.pop_back();
  drawable._listIndex = -1;
}

}  // namespace Engine
