#include "Engine/Render/Gl/GpuMesh.h"

#include <map>

#include "Engine/Render/Gl/GlState.h"

namespace Engine::Gl {
namespace {

constexpr float kPatchSize = 8;
/// With fewer, further draw calls would cost more than the triangles that they save.
constexpr int kLeastTrianglesToPatch = 1500;

bool IsSprawling(const Mesh& mesh) {
  const Vec3 size = mesh.LocalBounds().Size();
  return mesh.TriangleCount() >= kLeastTrianglesToPatch &&
         std::max(size.x, size.z) > 2 * kPatchSize;
}

}  // namespace

void GpuMesh::Bind(const Mesh& mesh) {
  glBindVertexArray(_array.Name());
  if (_version == mesh.Version()) return;
  const GLenum usage = _version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  _version = mesh.Version();

  _patches.clear();
  if (IsSprawling(mesh)) {
    Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices, SortIntoPatches(mesh), usage);
  } else {
    Upload(GL_ELEMENT_ARRAY_BUFFER, _indices, mesh.Indices(), usage);
  }
  Upload(GL_ARRAY_BUFFER, _vertices, mesh.Vertices(), usage);
  SetAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  SetAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  SetAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
  SetAttribute(3, 2, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, glow));
}

std::vector<GpuMesh::IndexRange> GpuMesh::PatchesIn(const Frustum& frustum) const {
  std::vector<IndexRange> ranges;
  for (const auto& [range, bounds] : _patches) {
    if (!frustum.Touches(bounds)) continue;
    if (!ranges.empty() && ranges.back().first + ranges.back().count == range.first) {
      ranges.back().count += range.count;
    } else {
      ranges.push_back(range);
    }
  }
  return ranges;
}

std::vector<uint32_t> GpuMesh::SortIntoPatches(const Mesh& mesh) {
  std::map<std::pair<int, int>, std::vector<uint32_t>> cells;
  for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
    const auto corners = mesh.Indices().subspan(static_cast<std::size_t>(triangle) * 3, 3);
    const glm::ivec3 cell(glm::floor(mesh.Vertices()[corners[0]].position / kPatchSize));
    std::ranges::copy(corners, std::back_inserter(cells[{cell.z, cell.x}]));
  }

  std::vector<uint32_t> sorted;
  for (const auto& [cell, indices] : cells) {
    _patches.push_back({.range = {sorted.size(), indices.size()}});
    for (const uint32_t index : indices) {
      _patches.back().bounds.Encapsulate(mesh.Vertices()[index].position);
      sorted.push_back(index);
    }
  }
  return sorted;
}

}  // namespace Engine::Gl
