#pragma once

#include <memory>

#include "Engine/Animation/Animatable.h"
#include "Engine/Reactive/Subject.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Material.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

class Mesh;
class MeshModel;

/// Shows a model, one part of a model, or a mesh made in code, at its object.
class MeshRenderer : public Drawable, public Animatable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawQueue& queue) override;
  /// Its material's "color", "flash" and "emission".
  std::optional<AnimatedValue> FindAnimatedValue(std::string_view name) override;

  /// Its own: a change affects no other renderer.
  Material& GetMaterial() { return _material; }
  const Material& GetMaterial() const { return _material; }
  void SetMaterial(const Material& material) { _material = material; }
  const Color& GetColor() const { return _material.color; }
  void SetColor(const Color& color) { _material.color = color; }

  /// Null when it has nothing to show.
  const Mesh* GetMesh() const;
  /// Shows this instead of a model. The caller may go on changing it. Copies of the object lack it.
  void SetMesh(std::shared_ptr<const Mesh> mesh);
  Bounds WorldBounds() const;

  /// True when it comes into the view of any camera, false when it leaves the last or is disabled.
  /// It counts as unseen until this is first called; from then on each frame's end looks.
  const Subject<bool>& OnVisibilityChanged();

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  struct Visibility : SceneHeapAllocated {
    Subject<bool> onChanged;
    bool isVisible = false;
  };

  void SetVisible(bool isVisible);

  // The two that a crowd's visibility checks read in every frame come first, beside the object.
  /// Found when first needed, also on a template's renderer, which never wakes.
  mutable const Mesh* _mesh = nullptr;
  std::unique_ptr<Visibility> _visibility;
  Resource<MeshModel> _model;
  Data _part;
  Material _material;
  std::shared_ptr<const Mesh> _ownMesh;
};

/// The meshes of the active renderers on and below an object as one, in that object's space, with
/// their materials' colours worked in.
Mesh CombineMeshes(const SceneObject& root);
/// The box in world space round the active renderers on and below an object.
Bounds RendererBounds(const SceneObject& root);

}  // namespace Engine
