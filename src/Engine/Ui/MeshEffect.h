#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Engine/Ui/Drawing/UiMesh.h"

namespace Engine {

/// Rewrites the vertices of the graphic on its object, each time that they are rebuilt.
class MeshEffect : public Component {
 public:
  /// `vertices` is a stream of triangles in which every six form one quad.
  virtual void ModifyMesh(std::vector<UiVertex>& vertices) = 0;

 protected:
  /// To be called when a setting of the effect changes.
  void RebuildGraphic();

  void OnEnable() override { RebuildGraphic(); }
  void OnDisable() override { RebuildGraphic(); }
};

}  // namespace Engine
