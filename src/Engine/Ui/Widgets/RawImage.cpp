/*
 * Draws a whole texture over the rectangle, the one set by code before the camera's, and adds
 * nothing to the mesh when there is neither.
 */
#include "Engine/Ui/Widgets/RawImage.h"

#include "Engine/Render/Camera.h"
#include "Engine/Render/Texture.h"
#include "Engine/Ui/RectTransform.h"

namespace Engine {

REGISTER_COMPONENT(RawImage);

void RawImage::Describe(Fields& fields) {
  Graphic::Describe(fields);
  fields("camera", _camera);
}

void RawImage::BuildMesh(UiMesh& mesh, float /*density*/) {
  mesh.texture = _texture || !_camera ? _texture : _camera->TargetTexture();
  if (mesh.texture) mesh.AddRect(GetRect().LocalRect(), {{0, 0}, {1, 1}});
}

}  // namespace Engine
