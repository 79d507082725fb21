#pragma once

#include <vector>

#include "Engine/Render/Model/ModelPart.h"
#include "Engine/Resources/Resources.h"

namespace Engine {

/// The meshes of a file under content/Models; docs/content/models.md has the format. The same path
/// also loads as a `Template`, with an object for each part.
class MeshModel {
 public:
  static constexpr std::string_view kExtension = ".yaml";
  static std::shared_ptr<MeshModel> Load(const ContentFile& file);

  explicit MeshModel(std::vector<ModelPart> parts);

  /// All parts in their pose at rest.
  const Mesh& WholeMesh() const { return _whole; }
  /// With the part's pivot as its origin. Null when there is no such part.
  const Mesh* FindPartMesh(std::string_view name) const;
  /// The root first, and each part after its parent.
  std::span<const ModelPart> Parts() const { return _parts; }

 private:
  Mesh _whole;
  std::vector<ModelPart> _parts;
};

}  // namespace Engine
