/*
 * Loads a model file through MeshBuilder and keeps it both as one joined mesh and as separate
 * parts.
 */
#include "Engine/Render/Model/MeshModel.h"

#include <algorithm>

#include "Engine/Render/Model/MeshBuilder.h"

namespace Engine {

std::shared_ptr<MeshModel> MeshModel::Load(const ContentFile& file) {
  return std::make_shared<MeshModel>(MeshBuilder().Build(file.ReadData()));
}

// The parts must be joined first, while their meshes are still in the model's space; the loop then
// moves each pivot to the origin.
MeshModel::MeshModel(std::vector<ModelPart> parts)
    : _whole(JoinParts(parts)), _parts(std::move(parts)) {
  for (ModelPart& part : _parts) {
    Mesh aboutPivot;
    aboutPivot.Append(part.mesh, Compose(-part.pivot, Quat(), Vec3(1)));
    part.mesh = std::move(aboutPivot);
  }
}

const Mesh* MeshModel::FindPartMesh(std::string_view name) const {
  const auto part = std::ranges::find(_parts, name, &ModelPart::name);
  return part == _parts.end() ? nullptr : &part->mesh;
}

}  // namespace Engine
