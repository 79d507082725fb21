#pragma once

#include "Engine/Ui/Graphic.h"

namespace Engine {

class Camera;

/// Shows a whole texture, such as the one that a camera draws into.
class RawImage : public Graphic {
 public:
  void Describe(Fields& fields) override;

  /// Takes the place of the camera's.
  void SetTexture(const std::shared_ptr<const Texture>& texture) { Change(_texture, texture); }

 protected:
  void BuildMesh(UiMesh& mesh, float density) override;

 private:
  Ref<Camera> _camera;
  std::shared_ptr<const Texture> _texture;
};

}  // namespace Engine
