/*
 * Uploads a mesh as one vertex buffer and one index buffer of two equal halves: the first for
 * ordinary drawing, the second for shadow casters, with corners merged by position. A large, wide
 * mesh first has its triangles grouped by ground cell, and a range taken from the first half
 * covers the same triangles in the second. Bind must run before the patches or the caster offset
 * are read, since it rebuilds both when the mesh's version changes.
 */
#include "Engine/Render/Gl/GpuMesh.h"

#include <array>
#include <bit>
#include <map>
#include <unordered_map>

#include "Engine/Render/Gl/GlState.h"

namespace Engine::Gl {
namespace {

// The side of a square cell on the x-z plane, in the mesh's own units.
constexpr float kPatchSize = 8;
/// With fewer, further draw calls would cost more than the triangles that they save.
constexpr int kLeastTrianglesToPatch = 1500;

// Height does not count, because cells are columns: the mesh must be more than 16 units wide or
// deep.
bool IsSprawling(const Mesh& mesh) {
  const Vec3 size = mesh.LocalBounds().Size();
  return mesh.TriangleCount() >= kLeastTrianglesToPatch &&
         std::max(size.x, size.z) > 2 * kPatchSize;
}

/// The index of the first vertex at each vertex's place. Places match bit for bit, which is what
/// the faces that a model's parts share have.
std::vector<uint32_t> FirstAtSamePlace(std::span<const MeshVertex> vertices) {
  using Place = std::array<uint32_t, 3>;
  struct PlaceHash {
    // Collisions cost only time, since the map still compares all three words.
    size_t operator()(const Place& place) const {
      return std::hash<uint64_t>()((uint64_t{place[0]} << 32 | place[1]) * 0x9e3779b97f4a7c15 ^
                                   place[2]);
    }
  };
  std::unordered_map<Place, uint32_t, PlaceHash> firsts;
  firsts.reserve(vertices.size());
  std::vector<uint32_t> first(vertices.size());
  for (uint32_t i = 0; i < vertices.size(); ++i) {
    const Vec3& position = vertices[i].position;
    const Place place{std::bit_cast<uint32_t>(position.x), std::bit_cast<uint32_t>(position.y),
                      std::bit_cast<uint32_t>(position.z)};
    // An existing entry is kept, so vertices at places A, B, A give 0, 1, 0.
    first[i] = firsts.try_emplace(place, i).first->second;
  }
  return first;
}

}  // namespace

void GpuMesh::Bind(const Mesh& mesh) {
  // The vertex array records the index buffer and the attribute pointers, so it is bound before
  // they are set, and binding it is enough when nothing has changed.
  glBindVertexArray(_array.Name());
  if (_version == mesh.Version()) return;
  // Version 0 means nothing is uploaded yet, so a mesh must not report 0 itself. A mesh that comes
  // back changed is expected to change again.
  const GLenum usage = _version == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
  _version = mesh.Version();

  _patches.clear();
  std::vector<uint32_t> indices;
  if (IsSprawling(mesh)) {
    indices = SortIntoPatches(mesh);
  } else {
    indices.assign(mesh.Indices().begin(), mesh.Indices().end());
  }
  // Taken before the second half is appended, so it is both the length of the first half and the
  // start of the second.
  _casterOffset = indices.size();
  const std::vector<uint32_t> firstAtSamePlace = FirstAtSamePlace(mesh.Vertices());
  indices.reserve(2 * _casterOffset);
  for (size_t i = 0; i < _casterOffset; ++i) {
    indices.push_back(firstAtSamePlace[indices[i]]);
  }
  Upload<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indices, indices, usage);
  // Leaves the vertex buffer bound, which the attribute calls below capture.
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
    // Patches lie in index order, so visible neighbours join into one draw: {0, 30} and {30, 12}
    // become {0, 42}.
    if (!ranges.empty() && ranges.back().first + ranges.back().count == range.first) {
      ranges.back().count += range.count;
    } else {
      ranges.push_back(range);
    }
  }
  return ranges;
}

std::vector<uint32_t> GpuMesh::SortIntoPatches(const Mesh& mesh) {
  // Ordered by z, then x, so cells side by side along x are also adjacent in the index buffer and
  // can be joined by PatchesIn.
  std::map<std::pair<int, int>, std::vector<uint32_t>> cells;
  for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
    const auto corners = mesh.Indices().subspan(static_cast<std::size_t>(triangle) * 3, 3);
    // The first corner alone picks the cell. Rounding is downwards, so x = -4 falls in cell -1 and
    // not in 0 with x = 4.
    const glm::ivec3 cell(glm::floor(mesh.Vertices()[corners[0]].position / kPatchSize));
    std::ranges::copy(corners, std::back_inserter(cells[{cell.z, cell.x}]));
  }

  std::vector<uint32_t> sorted;
  for (const auto& [cell, indices] : cells) {
    _patches.push_back({.range = {sorted.size(), indices.size()}});
    for (const uint32_t index : indices) {
      // Bounds grow from the vertices and not the cell, as a triangle may reach beyond the cell
      // that holds it.
      _patches.back().bounds.Encapsulate(mesh.Vertices()[index].position);
      sorted.push_back(index);
    }
  }
  return sorted;
}

}  // namespace Engine::Gl
