/*
 * Queues one mesh with its material and its object's transform, and tells listeners when it comes
 * into view or leaves it. GetMesh finds the mesh in the model once and remembers it; SetMesh puts
 * a mesh of the caller's in its place. Visibility costs nothing until someone asks for it. The
 * functions at the end gather the renderers below an object.
 */
#include "Engine/Render/MeshRenderer.h"

#include "Engine/Render/DrawQueue.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/Model/MeshModel.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/TweenValue.h"

namespace Engine {

REGISTER_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Fields& fields) {
  fields("model", _model);
  fields("part", _part);
  fields("material", _material);
}

void MeshRenderer::Draw(DrawQueue& queue) {
  if (const Mesh* mesh = GetMesh()) queue.AddMesh(*mesh, _material, GetTransform().LocalToWorld());
}

std::optional<AnimatedValue> MeshRenderer::FindAnimatedValue(std::string_view name) {
  // The setter holds a reference into this renderer's material, so an animated value must not be
  // used after the renderer is gone.
  const auto offer = [](Color& color) {
    return AnimatedValue{ToTweenValue(color),
                         [&color](const Vec4& value) { color = FromTweenValue<Color>(value); }};
  };
  if (name == "color") return offer(_material.color);
  if (name == "flash") return offer(_material.flash);
  if (name == "emission") return offer(_material.emission);
  return std::nullopt;
}

const Mesh* MeshRenderer::GetMesh() const {
  if (_mesh || !_model) return _mesh;
  _mesh = _part.IsNull() ? &_model->WholeMesh() : _model->FindPartMesh(_part.Text());
  if (!_mesh) _part.Fail("the model has no part named " + _part.Text());
  return _mesh;
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> mesh) {
  // Without a model, GetMesh returns null after a null mesh is set, and does not go back to the
  // old model.
  _model = nullptr;
  _part = {};
  _ownMesh = std::move(mesh);
  // A plain pointer for quick reading; _ownMesh is what keeps the mesh alive.
  _mesh = _ownMesh.get();
}

Bounds MeshRenderer::WorldBounds() const {
  const Mesh* mesh = GetMesh();
  return mesh ? mesh->LocalBounds().Transformed(GetTransform().LocalToWorld()) : Bounds();
}

const Subject<bool>& MeshRenderer::OnVisibilityChanged() {
  if (!_visibility) {
    _visibility = std::make_unique<Visibility>();
    // Set up on the first call alone, so further listeners share one check per frame.
    Every(Phase::Settle, this, [this] {
      SetVisible(Graphics::I().AnyCameraSees(WorldBounds(), GetObject().GetLayer()));
    });
  }
  return _visibility->onChanged;
}

void MeshRenderer::OnWake() {
  GetMesh();  // A wrong part is reported whether or not anything is drawn.
}

void MeshRenderer::OnDisable() {
  Drawable::OnDisable();
  // There is nobody to tell, and no state to change, unless OnVisibilityChanged was called.
  if (_visibility) SetVisible(false);
}

void MeshRenderer::SetVisible(bool isVisible) {
  // Needs _visibility to exist. Listeners hear of changes alone, not of each frame's result.
  if (std::exchange(_visibility->isVisible, isVisible) != isVisible) {
    _visibility->onChanged.Emit(isVisible);
  }
}

Mesh CombineMeshes(const SceneObject& root) {
  const Mat4 toRoot = glm::inverse(root.GetTransform().LocalToWorld());
  Mesh combined;
  for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    const Mesh* mesh = renderer->GetMesh();
    if (!mesh) continue;
    // Goes from the child's space to the world and then to the root's. With unturned, unscaled
    // objects, a root at x = 10 and a child at x = 12, the child's mesh moves by 2. Of the
    // material, just the main colour is worked in, not flash or emission.
    combined.Append(*mesh, toRoot * renderer->GetTransform().LocalToWorld(), renderer->GetColor());
  }
  return combined;
}

Bounds RendererBounds(const SceneObject& root) {
  Bounds bounds;
  for (const Ref<MeshRenderer>& renderer : root.GetComponentsInChildren<MeshRenderer>()) {
    bounds.Encapsulate(renderer->WorldBounds());
  }
  return bounds;
}

}  // namespace Engine
