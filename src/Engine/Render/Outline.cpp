/*
 * Gathers the meshes of the renderers found when enabled or refreshed, and queues them together as
 * one outline.
 */
#include "Engine/Render/Outline.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"

namespace Engine {

REGISTER_COMPONENT(Outline);

void Outline::Describe(Fields& fields) {
  fields("color", _color);
  fields("width", _width);
}

void Outline::Draw(DrawQueue& queue) {
  // With no camera set, the outline is drawn for whichever camera the queue serves.
  if (_camera && _camera.Get() != &queue.GetCamera()) return;
  std::vector<PlacedMesh> meshes;
  for (const Ref<MeshRenderer>& renderer : _renderers) {
    // Checked at each draw, since a renderer may have gone, been disabled or lost its mesh after
    // the search.
    if (!renderer || !renderer->IsActiveAndEnabled() || !renderer->GetMesh()) continue;
    meshes.push_back({renderer->GetMesh(), renderer->GetTransform().LocalToWorld()});
  }
  queue.AddOutline(meshes, _color, _width);
}

void Outline::RefreshRenderers() {
  _renderers = GetObject().GetComponentsInChildren<MeshRenderer>(Search::All);
}

void Outline::OnEnable() {
  Drawable::OnEnable();
  RefreshRenderers();
}

}  // namespace Engine
