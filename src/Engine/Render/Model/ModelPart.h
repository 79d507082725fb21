#pragma once

#include <span>
#include <string>

#include "Engine/Render/Mesh.h"

namespace Engine {

/// A piece of a model that moves as one.
struct ModelPart {
  static constexpr std::string_view kRootName = ".";

  std::string name{kRootName};
  int parent = -1;  ///< An earlier part's index; only the root has none.
  Vec3 pivot;       ///< In the model's space, as if no part were rotated.
  Vec3 rotation;    ///< At rest, as Euler angles.
  Mesh mesh;        ///< In the same space, until a MeshModel moves it to the pivot.
};

/// All parts in one mesh, in their pose at rest.
Mesh JoinParts(std::span<const ModelPart> parts);

}  // namespace Engine
