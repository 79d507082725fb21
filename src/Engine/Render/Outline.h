#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/Drawable.h"

namespace Engine {

class Camera;
class MeshRenderer;

/// Draws a line round the joint silhouette of the meshes on and below its object.
class Outline : public Drawable {
 public:
  void Describe(Fields& fields) override;
  void Draw(DrawQueue& queue) override;

  const Color& GetColor() const { return _color; }
  void SetColor(const Color& color) { _color = color; }
  /// Limits the outline to one camera.
  void SetCamera(Ref<Camera> camera) { _camera = camera; }

  /// Looks for the meshes again. It does so by itself only when it is enabled.
  void RefreshRenderers();

 protected:
  void OnEnable() override;

 private:
  Color _color;
  /// In canvas units.
  float _width = 4;
  Ref<Camera> _camera;
  std::vector<Ref<MeshRenderer>> _renderers;
};

}  // namespace Engine
